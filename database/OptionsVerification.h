// Options of a verification pass: the option bits, the interrupted flag and
// the reports attached to the pass, with the options that the checks of one
// table receive (count of corrections, whether to go on with the article and
// with the next articles). The table verifiers (VerificateurTable) and the
// whole-base verifier (VerificateurBase) read them; used on the base's thread.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <vector>

#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

class TXiClientServeur_;

// Bits of the options of a pass.
inline constexpr uint8_t COptVerifCorriger = 1;  // run the corrections of the faults found
inline constexpr uint8_t COptVerifArretPremiereErreur = 2;  // the first fault interrupts the pass
inline constexpr uint8_t COptVerifExplicite = 4;            // explicit pass (read by the checks)
inline constexpr uint8_t COptVerifManuelle = 8;       // runs even when inactive, never gives way
inline constexpr uint8_t COptVerifAvecRapports = 16;  // reports attached (set by the options)
inline constexpr uint8_t COptVerifToutes = 32;        // every check runs whatever its activation
inline constexpr uint8_t COptVerifFinLecture = 64;    // pass run at the end of reading a base

// A report that a pass fills; attached to the options under its name.
class TRapportVerification : public TObjetSerialisable {
 public:
  TS_CLASSE(TRapportVerification, TObjetSerialisable)
  // The virtual constructor (a report to be read).
  template <std::same_as<bool> B>
  explicit TRapportVerification(B) : TRapportVerification(UString()) {}
  explicit TRapportVerification(UString ANom) : TObjetSerialisable(true), FNom(std::move(ANom)) {}
  const UString& Nom() const { return FNom; }
  virtual void Nettoyer() {}

 private:
  UString FNom;
};

// A list of article numbers of one table.
class TRapportVerificationListeNumeros : public TRapportVerification {
 public:
  TS_CLASSE(TRapportVerificationListeNumeros, TRapportVerification)
  template <std::same_as<bool> B>
  explicit TRapportVerificationListeNumeros(B)
      : TRapportVerificationListeNumeros(UString(), nullptr) {}
  TRapportVerificationListeNumeros(UString ANom, TXiClientServeur_* ATable)
      : TRapportVerification(std::move(ANom)), FTable(ATable) {}
  TXiClientServeur_* Table() const { return FTable; }
  std::vector<uint32_t>& Numeros() { return FNumeros; }
  // Keeps only the numbers of existing articles, increasing, each once.
  void Nettoyer() override;
  // The stored name of the table (that of its stored form), the count, then
  // the Ident of each article.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // The table is the one whose stored form the formatter's context holds
  // under the stored name (none when absent); each Ident becomes the number
  // of its article, 0 when there is none.
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  TXiClientServeur_* FTable;
  std::vector<uint32_t> FNumeros;
};

using TRapportsVerification = std::vector<IPtr<TRapportVerification>>;

struct IOptionsVerification : public virtual IInterface {
  TS_INTERFACE(IOptionsVerification, "{54D36AA6-CA43-401D-A86B-3360684C3DB6}");
  virtual uint8_t GetOptions() = 0;
  virtual bool GetInterrompu() = 0;
  virtual void SetInterrompu(bool AInterrompu) = 0;
  virtual const TRapportsVerification& GetRapports() = 0;
  // The report of that name; nil when no report is attached. Raises
  // EListError when reports are attached and none bears the name.
  virtual IPtr<TRapportVerification> GetRapport(const UString& ANom) = 0;
};

class TImplOptionsVerification : public TObjetInterfacable, public virtual IOptionsVerification {
 public:
  TS_CLASSE(TImplOptionsVerification, TObjetInterfacable)
  TS_INTERFACES(IOptionsVerification)
  // Raises EListError when two reports bear the same name. Bit 16 is set
  // when reports are given.
  TImplOptionsVerification(uint8_t AOptions, TRapportsVerification ARapports);
  uint8_t GetOptions() override { return FOptions; }
  bool GetInterrompu() override { return FInterrompu; }
  void SetInterrompu(bool AInterrompu) override { FInterrompu = AInterrompu; }
  const TRapportsVerification& GetRapports() override { return FRapports; }
  IPtr<TRapportVerification> GetRapport(const UString& ANom) override;

 private:
  uint8_t FOptions;
  bool FInterrompu = false;
  TRapportsVerification FRapports;
  std::map<UString, IPtr<TRapportVerification>> FRapportsParNom;
};

// The options that the checks of one table receive.
class TOptionsVerificationArticle : public TImplOptionsVerification {
 public:
  TS_CLASSE(TOptionsVerificationArticle, TImplOptionsVerification)
  using TImplOptionsVerification::TImplOptionsVerification;
  // Corrections tried on the current article or table check.
  uint32_t NbCorrections = 0;
  // Keep testing and correcting the current article.
  bool Continuer = true;
  // Go on with the next articles.
  bool ContinuerArticles = true;
};

IPtr<IOptionsVerification> CreerOptionsVerification(uint8_t AOptions,
                                                    TRapportsVerification ARapports = {});

}  // namespace tessaron
