#include "services/linux/ArgumentHandOver.h"

ArgumentHandOver::ArgumentHandOver(const QStringList& startArguments, QObject* parent)
    : HandOverService(parent), m_initialLinks(linksIn(startArguments))
{
}

void ArgumentHandOver::receive(const QStringList& arguments)
{
    const QStringList links = linksIn(arguments);
    if (!links.isEmpty()) {
        emit linksReceived(links);
    }
}
