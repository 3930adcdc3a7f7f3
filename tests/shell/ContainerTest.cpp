#include "CachedEntry.h"
#include "core/Clock.h"
#include "shell/Container.h"
#include "shell/EntryCacheNotifier.h"
#include "shell/NotifierPin.h"
#include "shell/RefHolder.h"
#include "shell/StartupProviders.h"

#include "support/Async.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class Counter : public StateNotifier<int>, public NotifierPin {
public:
    Counter() : StateNotifier<int>(0), NotifierPin(static_cast<NotifierBase&>(*this)) { ++created; }
    ~Counter() override { ++destroyed; }
    static inline int created = 0;
    static inline int destroyed = 0;
};

const Provider<Counter> counterProvider{QStringLiteral("counter"), true, [](Ref&) { return std::make_shared<Counter>(); }};
const Provider<Counter> keptCounterProvider{QStringLiteral("kept"), false, [](Ref&) { return std::make_shared<Counter>(); }};

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(Container, RefHolderThrowsUntilSetThenGivesTheSameContainer)
{
    RefHolder::setRef(nullptr);
    try {
        RefHolder::ref();
        FAIL() << "expected a state error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "RefHolder not initialized");
    }
    ProviderContainer container;
    RefHolder::setRef(&container);
    EXPECT_EQ(&RefHolder::ref(), &container);
    EXPECT_EQ(&RefHolder::ref(), &container);
    RefHolder::setRef(nullptr);

    // Reading the start-up holder is what hands a window's container to RefHolder.
    ProviderContainer window;
    window.read(refHolderProvider);
    EXPECT_EQ(&RefHolder::ref(), &window);
    RefHolder::setRef(nullptr);
}

TEST(Container, KeptHoldersLiveAndAutoDisposedOnesGoWhenNothingHoldsThem)
{
    ProviderContainer container;
    auto* kept = &container.read(keptCounterProvider);
    auto* transient = &container.read(counterProvider);
    settle();
    EXPECT_EQ(&container.read(keptCounterProvider), kept);
    EXPECT_FALSE(container.exists(counterProvider)) << "an unwatched auto-disposed holder is released";
    Q_UNUSED(transient);

    auto sub = container.listen<Counter>(counterProvider, [](Counter&) {});
    auto* watched = &container.read(counterProvider);
    settle();
    EXPECT_EQ(&container.read(counterProvider), watched);
    sub.close();
    EXPECT_FALSE(container.exists(counterProvider));
}

TEST(Container, TwoPinsAndOneUnpinKeepAHolderAlive)
{
    ProviderContainer container;
    auto& counter = container.read(counterProvider);
    counter.unpin(); // without a pin: nothing
    EXPECT_EQ(counter.pinCount(), 0);
    counter.pin();
    counter.pin();
    counter.unpin();
    settle();
    ASSERT_TRUE(container.exists(counterProvider));
    EXPECT_EQ(&container.read(counterProvider), &counter);
    EXPECT_EQ(counter.pinCount(), 1);
    counter.unpin();
    EXPECT_FALSE(container.exists(counterProvider));
}

TEST(Container, WithPinUnpinsAlsoWhenTheActionFails)
{
    ProviderContainer container;
    auto& counter = container.read(counterProvider);
    EXPECT_THROW(runTask(counter.withPin<int>([]() -> QCoro::Task<int> {
                     throw std::runtime_error("boom");
                     co_return 0;
                 })),
                 std::runtime_error);
    settle();
    EXPECT_FALSE(container.exists(counterProvider));
}

TEST(Container, ListenersHearChangesAndWatchersRebuild)
{
    ProviderContainer container;
    QList<int> heard;
    auto sub = container.listen<Counter>(
        keptCounterProvider, [&](Counter& c) { heard << c.state(); }, true);
    const Provider<ComputedValue<int>> doubled = computed<int>(QStringLiteral("doubled"), [](Ref& ref) {
        return ref.watch(keptCounterProvider).state() * 2;
    });
    int doubledTold = 0;
    auto sub2 = container.listen<ComputedValue<int>>(doubled, [&](ComputedValue<int>&) { ++doubledTold; });
    auto& counter = container.read(keptCounterProvider);
    counter.setState(3);
    counter.setState(3); // equal: nobody is told
    EXPECT_EQ(heard, (QList<int>{0, 3}));
    EXPECT_EQ(container.read(doubled).state(), 6);
    EXPECT_EQ(doubledTold, 1);
}

TEST(Container, FamiliesGiveOneHolderPerKey)
{
    ProviderContainer container;
    const Family<Counter, QString> family{QStringLiteral("counterFamily"), false, [](const QString& k) { return k; },
                                          [](Ref&, const QString&) { return std::make_shared<Counter>(); }};
    EXPECT_EQ(&container.read(family(QStringLiteral("a"))), &container.read(family(QStringLiteral("a"))));
    EXPECT_NE(&container.read(family(QStringLiteral("a"))), &container.read(family(QStringLiteral("b"))));
    EXPECT_EQ(family(QStringLiteral("a")).key, QStringLiteral("counterFamily(a)"));
}

TEST(Container, InvalidateMakesTheHolderAnewAndTellsListeners)
{
    ProviderContainer container;
    int told = 0;
    auto sub = container.listen<Counter>(keptCounterProvider, [&](Counter&) { ++told; });
    auto* first = &container.read(keptCounterProvider);
    first->setState(5);
    container.invalidate(keptCounterProvider);
    EXPECT_EQ(container.read(keptCounterProvider).state(), 0);
    EXPECT_EQ(told, 2);
}

// A holder that notes when it goes, so the disposal order shows.
class Noted : public StateNotifier<int> {
public:
    Noted(QStringList& gone, QString name) : m_gone(gone), m_name(std::move(name)) {}
    ~Noted() override { m_gone << m_name; }

private:
    QStringList& m_gone;
    QString m_name;
};

TEST(Container, ClosingDisposesEveryHolderBeforeWhatItWatches)
{
    // "top" watches "middle", which watches "base"; "lone" stands apart and is made
    // last. Also after "base" was made anew (and those watching it with it).
    for (const bool rebuildBase : {false, true}) {
        SCOPED_TRACE(rebuildBase ? "after base was made anew" : "as made");
        QStringList gone;
        const Provider<Noted> base{QStringLiteral("base"), false,
                                   [&](Ref&) { return std::make_shared<Noted>(gone, QStringLiteral("base")); }};
        const Provider<Noted> middle{QStringLiteral("middle"), false, [&](Ref& ref) {
                                         ref.watchHolder(base);
                                         return std::make_shared<Noted>(gone, QStringLiteral("middle"));
                                     }};
        const Provider<Noted> top{QStringLiteral("top"), false, [&](Ref& ref) {
                                      ref.watchHolder(middle);
                                      return std::make_shared<Noted>(gone, QStringLiteral("top"));
                                  }};
        const Provider<Noted> lone{QStringLiteral("lone"), false,
                                   [&](Ref&) { return std::make_shared<Noted>(gone, QStringLiteral("lone")); }};
        {
            ProviderContainer container;
            container.read(top);
            container.read(lone);
            if (rebuildBase) {
                container.invalidate(base);
                container.read(top);
            }
            settle();
            gone.clear();
        }
        ASSERT_EQ(gone.size(), 4) << gone.join(u',').toStdString();
        EXPECT_LT(gone.indexOf(QStringLiteral("top")), gone.indexOf(QStringLiteral("middle"))) << gone.join(u',').toStdString();
        EXPECT_LT(gone.indexOf(QStringLiteral("middle")), gone.indexOf(QStringLiteral("base"))) << gone.join(u',').toStdString();
    }
}

TEST(Container, AsyncValuesKeepThePreviousValueWhileReloading)
{
    ProviderContainer container;
    int calls = 0;
    bool fail = false;
    const Provider<FutureValue<int>> value{QStringLiteral("async"), false, [&](Ref&) {
                                               return std::make_shared<FutureValue<int>>([&]() -> QCoro::Task<int> {
                                                   co_await TimerFactory::instance().delay(1);
                                                   if (fail) {
                                                       throw std::runtime_error("down");
                                                   }
                                                   co_return ++calls;
                                               });
                                           }};
    auto& holder = container.read(value);
    EXPECT_TRUE(holder.state().isLoading());
    EXPECT_EQ(runTask(holder.future()), 1);
    holder.reload();
    EXPECT_TRUE(holder.state().isLoading());
    EXPECT_EQ(holder.state().value(), 1);
    ASSERT_TRUE(waitUntil([&] { return holder.state().hasData(); }));
    EXPECT_EQ(holder.state().value(), 2);
    fail = true;
    holder.reload();
    ASSERT_TRUE(waitUntil([&] { return holder.state().hasError(); }));
    EXPECT_EQ(holder.state().value(), 2);
}

TEST(EntryCache, ReplaceAllKeepsFirstPositionsAndSkipsEntriesWithoutId)
{
    EntryCacheNotifier cache;
    auto a = cachedEntry(QStringLiteral("1"), QStringLiteral("A"), false);
    auto b = cachedEntry(std::nullopt, QStringLiteral("B"), false);
    auto c = cachedEntry(QStringLiteral("2"), QStringLiteral("C"), true);
    auto a2 = cachedEntry(QStringLiteral("1"), QStringLiteral("A'"), false);
    int told = 0;
    QObject::connect(&cache, &NotifierBase::changed, [&] { ++told; });
    cache.replaceAll({a, b, c, a2, nullptr});
    const auto all = cache.getAllEntries();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0], a2);
    EXPECT_EQ(all[1], c);
    EXPECT_EQ(cache.getRootEntry(), c);
    cache.replaceAll({});
    EXPECT_EQ(told, 2) << "an empty replace still tells every watcher";

    cache.setEntry(std::nullopt, a);
    cache.setEntry(QStringLiteral("9"), nullptr);
    EXPECT_EQ(told, 2);
    const auto before = cache.state();
    cache.removeEntry(QStringLiteral("missing"));
    EXPECT_EQ(told, 3);
    EXPECT_NE(cache.state(), before) << "a new, equal map is published";
    EXPECT_EQ(*cache.state(), *before);
}

TEST(EntryCache, CachedEntryTellsItsWatcherOnlyWhenTheEntryChanges)
{
    ProviderContainer container;
    const auto member = cachedEntryProvider(QStringLiteral("7"));
    EXPECT_EQ(member.key, QStringLiteral("cachedEntryProvider(7)"));
    QList<DecryptedEntryPtr> seen;
    auto sub = container.listen<ComputedValue<DecryptedEntryPtr>>(
        member, [&](ComputedValue<DecryptedEntryPtr>& v) { seen << v.state(); });
    EXPECT_EQ(container.read(member).state(), nullptr);
    auto& cache = container.read(entryCacheNotifierProvider);
    auto e = cachedEntry(QStringLiteral("7"), QStringLiteral("E"), false);
    cache.setEntry(QStringLiteral("7"), e);
    cache.setEntry(QStringLiteral("8"), e); // another id: the member's entry stays the same object
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0], e);
}
