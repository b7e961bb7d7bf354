// The text logger and its prefixes.
#include "foundation/noyau/Logger.h"

#include <string>

namespace tessaron {

// Passes text to the owned sink, writing the stacked prefixes ahead of a line's first output. One
// flag, shared by the writing and prefix calls, records that the current line has had them; ending
// a line or clearing resets it.
TLogger::TLogger(std::unique_ptr<TTextStorage> AStorage) : FStorage(std::move(AStorage)) {}

void TLogger::EcrirePrefixes() {
  if (FPrefixWritten) return;
  for (const UString& p : FPrefixes) FStorage->ad(p);
  // Set even with no prefixes, so one pushed mid-line waits for the next line.
  FPrefixWritten = true;
}

TLogger& TLogger::ad(UStringView AStr) {
  EcrirePrefixes();
  FStorage->ad(AStr);
  return *this;
}

TLogger& TLogger::ad(double AVal) {
  return ad(FloatToStrGeneral(AVal));
}
TLogger& TLogger::ad(uint16_t AVal) {
  return ad(U(std::to_string(AVal)));
}
TLogger& TLogger::ad(int32_t AVal) {
  return ad(U(std::to_string(AVal)));
}
TLogger& TLogger::ad(uint32_t AVal) {
  return ad(U(std::to_string(AVal)));
}
TLogger& TLogger::ad(bool AVal) {
  // Both literals decay to const char16_t*; without that overload the pointer would convert to
  // bool and recurse endlessly.
  return ad(AVal ? u"true" : u"false");
}

TLogger& TLogger::ad_() {
  EcrirePrefixes();
  FStorage->ad_();
  return *this;
}

TLogger& TLogger::adln() {
  EcrirePrefixes();
  FStorage->adln();
  FPrefixWritten = false;
  return *this;
}

TLogger& TLogger::adfln(UStringView aFormatString, std::initializer_list<TArgFormat> aArgs) {
  // The formatted temporary outlives the call, so the view stays valid.
  return adln(UStringView(Format(aFormatString, aArgs)));
}

TLogger& TLogger::Clear() {
  FStorage->clear();
  FPrefixWritten = false;
  return *this;
}

void TLogger::PushPrefixe(UStringView APrefixe) {
  FPrefixes.emplace_back(APrefixe);
  EcrirePrefixes();
}

void TLogger::PopPrefixe() {
  // On a fresh line, the remaining prefixes are then written immediately.
  if (!FPrefixes.empty()) FPrefixes.pop_back();
  EcrirePrefixes();
}

TFileLogger::TFileLogger(const UString& AFileName)
    : TLogger(std::make_unique<TFileStorage>(AFileName, fmCreate)) {}

TNilLogger::TNilLogger() : TLogger(std::make_unique<TNilStorage>()) {}

TNilLogger& TNilLogger::Instance() {
  static TNilLogger LInstance;
  return LInstance;
}

}  // namespace tessaron
