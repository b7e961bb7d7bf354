// The text logger: writes a text log through a sink (Storage.h), with a stack
// of line prefixes written at the start of every line, and chained calls
// ("log.ad(u"x").ad_(3).adln()"). TFileLogger writes to a new file;
// TNilLogger writes nothing and is one object for the whole process. A logger
// raises only what its sink raises; it is used by one thread at a time.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Storage.h"

namespace tessaron {

class TLogger {
 public:
  // Owns AStorage.
  explicit TLogger(std::unique_ptr<TTextStorage> AStorage);
  virtual ~TLogger() = default;
  TLogger(const TLogger&) = delete;
  TLogger& operator=(const TLogger&) = delete;

  // The text of a value: a Double by the default float-to-text conversion,
  // integers in decimal, a Boolean "true" or "false".
  TLogger& ad(UStringView AStr);
  TLogger& ad(const char16_t* AStr) { return ad(UStringView(AStr)); }
  TLogger& ad(double AVal);
  TLogger& ad(uint16_t AVal);
  TLogger& ad(int32_t AVal);
  TLogger& ad(uint32_t AVal);
  TLogger& ad(bool AVal);
  // The same, then one space.
  template <class T>
  TLogger& ad_(T AVal) {
    ad(AVal);
    return ad_();
  }
  TLogger& ad_();
  // The same, then a line end (CR LF); the next line starts with the prefixes.
  template <class T>
  TLogger& adln(T AVal) {
    ad(AVal);
    return adln();
  }
  TLogger& adln();
  // The formatted text (Format's rules; EConvertError on a mismatch), then a line end.
  TLogger& adfln(UStringView aFormatString, std::initializer_list<TArgFormat> aArgs);
  // Empties the sink; the next write starts a line.
  virtual TLogger& Clear();

  // Adds a prefix, written at once when the current line has not yet had
  // its prefixes.
  void PushPrefixe(UStringView APrefixe);
  // Removes the last prefix (nothing when there is none), then the same.
  void PopPrefixe();

 protected:
  TTextStorage& Storage() { return *FStorage; }

 private:
  void EcrirePrefixes();

  std::unique_ptr<TTextStorage> FStorage;
  std::vector<UString> FPrefixes;
  bool FPrefixWritten = false;
};

class TFileLogger : public TLogger {
 public:
  // Creates AFileName (an existing file is emptied); raises EStreamError when
  // it cannot.
  explicit TFileLogger(const UString& AFileName);
};

class TNilLogger : public TLogger {
 public:
  // The process-wide logger that writes nothing.
  static TNilLogger& Instance();

 private:
  TNilLogger();
};

}  // namespace tessaron
