#include "models/ostrel/QuenduvarSendMessage.h"

namespace models {

QV_DEFINE_RECORD(QuenduvarSendMessage, QV_FIELDS_QuenduvarSendMessage, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
