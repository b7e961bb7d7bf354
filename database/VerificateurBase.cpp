// The base verifier and the verifiable objects.
#include "database/VerificateurBase.h"

#include <chrono>
#include <iostream>

#include "database/BaseXi.h"
#include "database/OptionsLibrairies.h"
#include "database/Ressources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/Ressources.h"
#include "foundation/services/Ressources.h"
#include "foundation/systeme/Horloge.h"

namespace tessaron {

namespace {

// Only differences between two readings matter to the background interval, so the origin of the
// clock is of no importance.
uint64_t TickSysteme() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(HorlogeCourante().Maintenant())
          .count());
}

// The platform's debugger output: the standard error stream.
void EcrireSortieDebogueur(const UString& ALigne) {
  std::cerr << VersUtf8(ALigne) << '\n';
}

}  // namespace

void TCustomVerifiable::SignalerErreurs(const IPtr<IOptionsVerification>&, const IPtr<IErreur>&) {
  FAVerifier = false;
}

void TCustomVerifiable::Verifier(const IPtr<IOptionsVerification>&, IPtr<IErreur>& AReponse) {
  AReponse.reset();
}

// ---------------------------------------------------------------------------

TVerificateurBase::TVerificateurBase(TBaseXi* ABase, bool AVerificationFinLecture,
                                     uint8_t AOptionsAuto)
    : TCustomVerifiable(AOptionsAuto),
      FBase(ABase),
      FAVerificationFinLecture(AVerificationFinLecture),
      FHorloge(&TickSysteme) {}

// Done here and not in the constructor, because CreerVerificateursTables is pure virtual and a
// call made during construction would not reach the derived class. The completing step comes
// second since it works on verifiers already registered.
void TVerificateurBase::AfterConstruction() {
  TCustomVerifiable::AfterConstruction();
  CreerVerificateursTables();
  CompleterVerificateursTables();
}

// The map holds plain pointers but owns them, so each verifier is destroyed here.
TVerificateurBase::~TVerificateurBase() {
  for (auto& [LNom, v] : FVerificateursTables) v->Detruire();
}

// A null clock restores the system one, so FHorloge can be called without a test.
void TVerificateurBase::SetHorloge(THorloge AHorloge) {
  FHorloge = AHorloge ? AHorloge : &TickSysteme;
}

void TVerificateurBase::AjouterVerificateurTable(TVerificateurTable* AVerificateur) {
  // emplace leaves an existing entry in place. The refused verifier is destroyed before the throw
  // because ownership passed to this method with the call.
  if (!FVerificateursTables.emplace(AVerificateur->GetNomTableVerifiee(), AVerificateur).second) {
    AVerificateur->Detruire();
    throw EListError(Charger(RS_DoublonsNonAutorises));
  }
}

TVerificateurTable* TVerificateurBase::GetVerificateurTable(const TXiClientServeur_* ATable) const {
  // A null table is looked up under an empty name rather than dereferenced.
  const UString LNom = ATable ? UString(ATable->ClassName()) : UString();
  auto it = FVerificateursTables.find(LNom);
  if (it == FVerificateursTables.end()) throw EListError(Format(RS_ElementIntrouvable, {LNom}));
  return it->second;
}

void TVerificateurBase::SignalerErreurs(const IPtr<IOptionsVerification>&, const IPtr<IErreur>&) {
  if (auto v = Supports<IVerifiable>(static_cast<IVerifiable*>(this))) v->SetAVerifier(false);
}

void TVerificateurBase::Verifier(const IPtr<IOptionsVerification>& AOptions,
                                 IPtr<IErreur>& AReponse) {
  AReponse.reset();
  IPtr<IOptionsVerification> LOptions = AOptions;
  // No options means a background pass. The first one has no earlier start to compare with and
  // passes the interval test; after a start at 10000, a call at 11999 returns and one at 12000
  // goes on.
  if (!LOptions) {
    if (OptionsAuto() == 0) return;
    const uint64_t LMaintenant = FHorloge();
    if (FDebutDernierePasseAuto &&
        LMaintenant - *FDebutDernierePasseAuto < CIntervalleVerificationAuto)
      return;
    // The interval runs from start to start, and is recorded before the AVerifier test below, so a
    // call stopped by that test also restarts it.
    FDebutDernierePasseAuto = LMaintenant;
    LOptions = CreerOptionsVerification(OptionsAuto());
  }
  // Given options obey AVerifier too, unless they include COptVerifManuelle; a manual pass
  // therefore still runs after faults have stopped the background ones.
  if (!GetAVerifier() && !(LOptions->GetOptions() & COptVerifManuelle)) return;
  AReponse = Passe(LOptions);
  if (AReponse) SignalerErreurs(LOptions, AReponse);
}

IPtr<IErreur> TVerificateurBase::Passe(const IPtr<IOptionsVerification>& AOptions) {
  const uint8_t o = AOptions->GetOptions();
  const bool LArretPremiere = o & COptVerifArretPremiereErreur;
  std::optional<TDictionnaireArticlesEnErreur> LArticlesEnErreur;
  // Exists only when nothing is corrected. The reference phase receives it, and the checks phase
  // takes from it, by class name, the articles to ignore. A correcting pass hands over null and
  // ignores none.
  if (!(o & COptVerifCorriger)) LArticlesEnErreur.emplace();
  TDictionnaireArticlesEnErreur* LDictionnaire = LArticlesEnErreur ? &*LArticlesEnErreur : nullptr;

  // Answers null for a table without verifier, which both phases then skip, where
  // GetVerificateurTable would raise.
  auto Verificateur = [this](const TXiClientServeur_* t) -> TVerificateurTable* {
    auto it = FVerificateursTables.find(UString(t->ClassName()));
    return it == FVerificateursTables.end() ? nullptr : it->second;
  };

  IPtr<IErreur> LErreurReferences;
  for (TXiClientServeur_* t : FBase->Tables()) {
    if (TVerificateurTable* v = Verificateur(t)) {
      IPtr<IErreur> r = v->VerifierReferencements(AOptions, LDictionnaire);
      if (r) {
        r->CumulerDansErreur(LErreurReferences, Charger(RS_VerifDetectionReferencements));
        if (LArretPremiere) break;
      }
    }
    // A pass that is neither correcting nor manual gives way to waiting user input. This leaves
    // the reference loop only: the checks phase still starts, and tests for input after its first
    // table.
    if (!(o & (COptVerifCorriger | COptVerifManuelle)) && EntreeEnAttente()) break;
  }
  if (LErreurReferences && LArretPremiere) return LErreurReferences;

  // Only the checks phase is timed; the reference phase is already over.
  const bool LChronometrer = OptionsLibrairies().database.coutVerificateurs;
  const TInstant LDebut = HorlogeCourante().Maintenant();
  IPtr<IErreur> LErreurVerifications;
  for (TXiClientServeur_* t : FBase->Tables()) {
    if (TVerificateurTable* v = Verificateur(t)) {
      const std::vector<uint32_t>* LAIgnorer = nullptr;
      if (LDictionnaire) {
        auto it = LDictionnaire->find(UString(t->ClassName()));
        if (it != LDictionnaire->end()) LAIgnorer = &it->second;
      }
      IPtr<IErreur> r = v->VerifierSpecifiques(AOptions, LAIgnorer);
      if (r) {
        r->CumulerDansErreur(LErreurVerifications, Charger(RS_VerifDetectionMetiers));
        if (LArretPremiere) break;
      }
    }
    if (!(o & COptVerifCorriger) && !(o & COptVerifManuelle) && EntreeEnAttente()) break;
  }
  if (LChronometrer)
    SignalerCouts(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            HorlogeCourante().Maintenant() - LDebut)
                                            .count()));

  // The error of a single phase is returned as it is; a common parent is built only when both
  // phases found faults.
  if (!LErreurReferences) return LErreurVerifications;
  if (!LErreurVerifications) return LErreurReferences;
  IPtr<IErreur> LReponse = Nouveau<TErreur>(Charger(RS_VerifDetectionProblemes));
  LReponse->AjouterResultat(LErreurReferences);
  LReponse->AjouterResultat(LErreurVerifications);
  return LReponse;
}

// Ranks by repeated search: each round finds the largest cost over all verifiers, prints it and
// sets it to zero so that the next round finds the following one. Costs 40, 25 and 0 give two
// lines, then the third round stops on a zero maximum. Printed checks restart from zero, while
// those beyond the tenth keep their total.
void TVerificateurBase::SignalerCouts(uint32_t ADureeTotale) const {
  EcrireSortieDebogueur(Format(RS_VerifTop10, {ADureeTotale}));
  for (int32_t LRang = 1; LRang <= 10; ++LRang) {
    TVerificationArticle* LVerification = nullptr;
    TVerificateurTable* LVerificateur = nullptr;
    uint32_t LMaximum = 0;
    int32_t LPosition = -1;
    for (const auto& [LNom, v] : FVerificateursTables) {
      TVerificationArticle* LAvant = LVerification;
      v->ChercherCoutMaximum(LVerification, LMaximum, LPosition);
      // The maximum is carried from one verifier to the next, so a changed pointer shows that this
      // verifier supplied the new one.
      if (LVerification != LAvant) LVerificateur = v;
    }
    if (!LVerification || LMaximum == 0) break;
    EcrireSortieDebogueur(Format(RS_VerifLigneTop10, {LRang, LMaximum, LPosition + 1,
                                                      LVerificateur->GetNomTableVerifiee()}));
    LVerification->FDureeCumulee = 0;
  }
}

void TVerificateurBase::VerifierFinLecture(IPtr<IErreur>& AErreur) {
  if (!FAVerificationFinLecture) return;
  // The Control key that adds the correction has no meaning for a server:
  // the pass at the end of reading only reports.
  IPtr<IErreur> LReponse;
  // Being manual, this pass depends neither on AVerifier nor on waiting input. Faults it finds
  // still stop the background passes, through SignalerErreurs.
  Verifier(CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle | COptVerifFinLecture),
           LReponse);
  // The pass answers into a local because Verifier clears its output on entry; given AErreur
  // directly, it would drop the errors gathered earlier in the reading.
  if (LReponse) LReponse->CumulerDansErreur(AErreur, Charger(RS_VerifFinLecture));
}

namespace {
TInscriptionVerifiable GInscriptionVerifiable = nullptr;
}  // namespace

void SetInscriptionVerifiables(TInscriptionVerifiable AInscription) {
  GInscriptionVerifiable = AInscription;
}

bool InscrireVerifiable(const IPtr<IInterface>& AVerifiable, bool AInscrire) {
  // The tests run left to right, so a null object is answered with false and never reaches the
  // installed function.
  return GInscriptionVerifiable && AVerifiable && GInscriptionVerifiable(AVerifiable, AInscrire);
}

UString GetRapportVerificateurBase(const IPtr<IVerifiable>& AVerificateur) {
  if (!AVerificateur) return {};
  // An exception of either family below becomes report text, so the caller gets a string even when
  // the pass fails midway.
  try {
    IPtr<IErreur> LReponse;
    AVerificateur->Verifier(CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle),
                            LReponse);
    if (!LReponse) return Charger(RS_VerifAucuneErreur);
    return TexteCompletErreur(LReponse);
  } catch (const Exception& e) {
    return Format(RS_VerifException, {e.Message()});
  } catch (const std::exception& e) {
    return Format(RS_VerifException, {DepuisUtf8(e.what())});
  }
}

}  // namespace tessaron
