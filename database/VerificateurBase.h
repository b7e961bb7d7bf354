// Verification of a whole base: the verifiable objects (IVerifiable), and the
// base verifier that runs the table verifiers over every table of a base,
// first for broken references, then for the checks of each table, and joins
// their answers into one error. It runs on demand (options given), at the end
// of reading a base (VerifierFinLecture), and in the background (no options:
// at most one pass every 2000 ms, and none once a pass has found faults).
// Used on the thread that owns the base.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "database/VerificateurTable.h"

namespace tessaron {

struct IVerifiable : public virtual IInterface {
  TS_INTERFACE(IVerifiable, "{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}");
  // A pass answered faults.
  virtual void SignalerErreurs(const IPtr<IOptionsVerification>& AOptions,
                               const IPtr<IErreur>& AReponse) = 0;
  // Background passes run only while true.
  virtual bool GetAVerifier() = 0;
  virtual void SetAVerifier(bool AAVerifier) = 0;
  // A pass with the options, or a background pass without; AReponse gets the
  // faults found, nil when none.
  virtual void Verifier(const IPtr<IOptionsVerification>& AOptions, IPtr<IErreur>& AReponse) = 0;
};

class TCustomVerifiable : public TObjetInterfacable, public virtual IVerifiable {
 public:
  TS_CLASSE(TCustomVerifiable, TObjetInterfacable)
  TS_INTERFACES(IVerifiable)
  // AOptionsAuto: the options of background passes (0: none).
  explicit TCustomVerifiable(uint8_t AOptionsAuto)
      : TObjetInterfacable(true), FOptionsAuto(AOptionsAuto) {}
  // Sets AVerifier false.
  void SignalerErreurs(const IPtr<IOptionsVerification>& AOptions,
                       const IPtr<IErreur>& AReponse) override;
  bool GetAVerifier() override { return FAVerifier; }
  void SetAVerifier(bool AAVerifier) override { FAVerifier = AAVerifier; }
  // Answers nothing.
  void Verifier(const IPtr<IOptionsVerification>& AOptions, IPtr<IErreur>& AReponse) override;
  uint8_t OptionsAuto() const { return FOptionsAuto; }

 private:
  bool FAVerifier = true;
  uint8_t FOptionsAuto;
};

// The registry of verifiable objects lives above the database: it installs
// its registration here (AInscrire false removes). Without one, registering
// does nothing and answers false.
using TInscriptionVerifiable = bool (*)(const IPtr<IInterface>& AVerifiable, bool AInscrire);
void SetInscriptionVerifiables(TInscriptionVerifiable AInscription);
bool InscrireVerifiable(const IPtr<IInterface>& AVerifiable, bool AInscrire);

// The least time between two background passes.
inline constexpr uint64_t CIntervalleVerificationAuto = 2000;

class TVerificateurBase : public TCustomVerifiable {
 public:
  TS_CLASSE(TVerificateurBase, TCustomVerifiable)
  // A clock in milliseconds (the system's tick count by default).
  using THorloge = uint64_t (*)();

  // The table verifiers are created once the object is built
  // (CreerVerificateursTables, then CompleterVerificateursTables). The
  // verifier is held through IVerifiable.
  TVerificateurBase(TBaseXi* ABase, bool AVerificationFinLecture, uint8_t AOptionsAuto);
  void AfterConstruction() override;

  // Creates and registers one table verifier per table.
  virtual void CreerVerificateursTables() = 0;
  // Adds checks to the verifiers already created.
  virtual void CompleterVerificateursTables() {}

  // Registers the verifier (owned from then on) under its table's class
  // name; EListError when that class already has one.
  void AjouterVerificateurTable(TVerificateurTable* AVerificateur);
  // EListError when the table's class has no verifier.
  TVerificateurTable* GetVerificateurTable(const TXiClientServeur_* ATable) const;

  void Verifier(const IPtr<IOptionsVerification>& AOptions, IPtr<IErreur>& AReponse) override;
  // Sets AVerifier false through the object's IVerifiable.
  void SignalerErreurs(const IPtr<IOptionsVerification>& AOptions,
                       const IPtr<IErreur>& AReponse) override;
  // At the end of reading a base: nothing unless AVerificationFinLecture;
  // otherwise a pass with options 4 + 8 + 64 whose answer is added to
  // AErreur (created titled "ERREURS VERIFICATIONS FIN LECTURE" when nil).
  void VerifierFinLecture(IPtr<IErreur>& AErreur);

  TBaseXi* Base() const { return FBase; }
  bool VerificationFinLecture() const { return FAVerificationFinLecture; }
  void SetHorloge(THorloge AHorloge);

 protected:
  ~TVerificateurBase() override;

 private:
  // The reference phase, then (unless it stopped the pass) the checks phase.
  IPtr<IErreur> Passe(const IPtr<IOptionsVerification>& AOptions);
  void SignalerCouts(uint32_t ADureeTotale) const;

  TBaseXi* FBase;
  bool FAVerificationFinLecture;
  THorloge FHorloge;
  std::optional<uint64_t> FDebutDernierePasseAuto;
  std::map<UString, TVerificateurTable*> FVerificateursTables;
};

// The monitoring report of a base: its verifier's pass with options 12, as
// the full text of the answer, "AUCUNE ERREUR !!!!" when there is none, or
// "EXCEPTION = <message>". Empty when no base is open (no verifier).
UString GetRapportVerificateurBase(const IPtr<IVerifiable>& AVerificateur);

}  // namespace tessaron
