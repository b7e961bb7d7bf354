// Text sinks of the text logger (Logger.h): a sink takes texts, single
// spaces and line ends. TNilStorage drops everything; TUTF8StreamStorage
// writes UTF-8 to a stream it does not own; TFileStorage writes to a file it
// opens; TDualStorage passes everything to two sinks in turn. A sink raises
// what its stream raises.
#pragma once

#include <memory>
#include <string>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Flux.h"

namespace tessaron {

class TTextStorage {
 public:
  virtual ~TTextStorage() = default;
  // Empties what the sink holds.
  virtual void clear() = 0;
  virtual void ad(UStringView AStr) = 0;
  // One space.
  virtual void ad_() = 0;
  // A line end (CR LF).
  virtual void adln() = 0;
};

class TNilStorage : public TTextStorage {
 public:
  void clear() override {}
  void ad(UStringView) override {}
  void ad_() override {}
  void adln() override {}
};

class TUTF8StreamStorage : public TTextStorage {
 public:
  // AStream is not owned and must outlive the sink.
  explicit TUTF8StreamStorage(TStream* AStream) : FStream(AStream) {}
  // Sets the stream's size to 0.
  void clear() override;
  void ad(UStringView AStr) override;
  void ad_() override;
  void adln() override;

 protected:
  TStream* FStream;
};

class TFileStorage : public TUTF8StreamStorage {
 public:
  // Opens aFileName in aMode (fmCreate creates it, or empties an existing
  // file); raises EStreamError when it cannot.
  TFileStorage(const UString& aFileName, TypeModeFichierFlux aMode);

 private:
  std::unique_ptr<TFileStream> FFichier;
};

class TDualStorage : public TTextStorage {
 public:
  // Neither sink is owned; both must outlive this one.
  TDualStorage(TTextStorage* aStorage1, TTextStorage* aStorage2)
      : FStorage1(aStorage1), FStorage2(aStorage2) {}
  void clear() override;
  void ad(UStringView AStr) override;
  void ad_() override;
  void adln() override;

 protected:
  TTextStorage* FStorage1;
  TTextStorage* FStorage2;
};

}  // namespace tessaron
