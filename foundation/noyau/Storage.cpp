// Text sinks of the text logger.
#include "foundation/noyau/Storage.h"

namespace tessaron {

// Encodes text as UTF-8 and writes it to a stream, or hands each call to two sinks, the first
// before the second.
void TUTF8StreamStorage::clear() {
  FStream->SetSize(0);
  FStream->SetPosition(0);
}

void TUTF8StreamStorage::ad(UStringView AStr) {
  if (AStr.empty()) return;
  const std::string LOctets = VersUtf8(AStr);
  FStream->WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
}

void TUTF8StreamStorage::ad_() {
  FStream->WriteBuffer(" ", 1);
}

void TUTF8StreamStorage::adln() {
  FStream->WriteBuffer("\r\n", 2);
}

TFileStorage::TFileStorage(const UString& aFileName, TypeModeFichierFlux aMode)
    : TUTF8StreamStorage(nullptr),
      FFichier(std::make_unique<TFileStream>(VersUtf8(aFileName), aMode)) {
  // The base is built before FFichier, so it starts with a null stream and can only get the file's
  // here.
  FStream = FFichier.get();
}

void TDualStorage::clear() {
  FStorage1->clear();
  FStorage2->clear();
}

void TDualStorage::ad(UStringView AStr) {
  // An exception from the first sink leaves the second without this text.
  FStorage1->ad(AStr);
  FStorage2->ad(AStr);
}

void TDualStorage::ad_() {
  FStorage1->ad_();
  FStorage2->ad_();
}

void TDualStorage::adln() {
  FStorage1->adln();
  FStorage2->adln();
}

}  // namespace tessaron
