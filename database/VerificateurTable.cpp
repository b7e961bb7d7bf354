// Table verifiers: checks, correctors and the two passes over a table.
#include "database/VerificateurTable.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>

#include "database/BaseXi.h"
#include "database/OptionsLibrairies.h"
#include "database/PorteeTransaction.h"
#include "database/Ressources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/Ressources.h"
#include "foundation/systeme/Horloge.h"

namespace tessaron {

namespace {

constexpr char16_t CRLF[] = u"\r\n";

bool PasDEntreeUtilisateur() {
  return false;
}
// Never null: SetDetecteurEntreeEnAttente swaps a null argument for the default, which is why
// EntreeEnAttente calls through it without a test.
TDetecteurEntreeEnAttente GDetecteurEntree = &PasDEntreeUtilisateur;

// The millisecond ticks passed since ADebut, as a tick count gives them: a
// check of 0.4 ms a call counts 1 ms about every 2.5 calls. The duration of
// each call cut to whole milliseconds counted none, however many calls.
uint32_t MillisecondesDepuis(TInstant ADebut) {
  // Both instants are floored before the subtraction, not the difference after it. From 10.8 ms to
  // 11.2 ms gives 11 - 10 = 1, from 10.1 ms to 10.5 ms gives 0; summed over many calls the two
  // balance out.
  const auto Tic = [](TInstant t) { return std::chrono::floor<std::chrono::milliseconds>(t); };
  return static_cast<uint32_t>((Tic(HorlogeCourante().Maintenant()) - Tic(ADebut)).count());
}

// The description of broken references: with the debug option, " :" then
// each reference's text after " " (first) or ", ".
UString DescriptionReferences(const std::vector<const TReferencement*>& AReferences) {
  if (!OptionsLibrairies().debug) return {};
  UString r = u" :";
  for (size_t k = 0; k < AReferences.size(); ++k)
    r += (k ? u", " : u" ") + AReferences[k]->ToString();
  return r;
}

IPtr<IErreur> Erreur(UString ATexte) {
  return Nouveau<TErreur>(std::move(ATexte));
}

}  // namespace

// Passing null puts the default detector back. The returned pointer can be handed in again later
// to restore the earlier detector.
TDetecteurEntreeEnAttente SetDetecteurEntreeEnAttente(TDetecteurEntreeEnAttente ADetecteur) {
  return std::exchange(GDetecteurEntree, ADetecteur ? ADetecteur : &PasDEntreeUtilisateur);
}

bool EntreeEnAttente() {
  return GDetecteurEntree();
}

UString TexteCompletErreur(const IPtr<IResultat>& AErreur) {
  if (!AErreur) return {};
  UString r = AErreur->GetMessage();
  // Depth first: an error "A" holding "B" (itself holding "C") and "D" gives A, B, C, D, one per
  // line, with no trace of the nesting.
  for (const auto& LSous : AErreur->GetResultats()) r += CRLF + TexteCompletErreur(LSous);
  return r;
}

// ---------------------------------------------------------------------------
// Correctors

bool TCorrecteurArticle::Initialiser(TBaseXi* ABase, TXiClientServeur_* ATable) {
  FBaseXi = ABase;
  FXiObj = ATable;
  // Cleared before the tests, so a corrector that is initialised again and refused does not keep
  // the field of its previous table.
  FChamp = nullptr;
  if (!ATable) return false;
  const TInfoChamp* c = ATable->GetInfosChamps().GetInfoChamp(FNomChamp);
  // TCorrecteurModification::Corriger copies four raw bytes over this field, so any type other
  // than an unsigned 32-bit ordinal has to be refused here.
  if (!c || !c->TypeInfo() || c->TypeInfo()->Genre != tkInteger ||
      c->TypeInfo()->Ordinal != otULong)
    return false;
  FChamp = c;
  return true;
}

void TCorrecteurArticle::Corriger(uint32_t, IPtr<IErreur>& AErreur) {
  AErreur.reset();
}

IPtr<IErreur> TCorrecteurArticle::GenererErreurCorrection(const UString& ATexte,
                                                          uint32_t ANumeroArticle) {
  return Erreur(
      Format(RS_VerifErreurCorrection,
             {ATexte, FXiObj ? UString(FXiObj->ClassName()) : UString(u"NIL"), ANumeroArticle}));
}

// A refusal raised as an Exception becomes the report text and the method returns normally, so the
// caller goes on to validate its transaction. Anything else thrown passes through to the caller's
// own handler.
void TCorrecteurSuppression::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  try {
    FXiObj->Supprimer(ANumeroArticle);
    AErreur = Erreur(Charger(RS_VerifSuppressionEffectuee));
  } catch (const Exception& e) {
    AErreur = Erreur(Format(RS_VerifSuppressionImpossible, {e.Message()}));
  }
}

void TCorrecteurModification::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  // The number may no longer designate an article; this is reported as text before anything is
  // read into the buffer.
  if (!FXiObj->ArticleExiste(ANumeroArticle)) {
    AErreur = Erreur(Charger(RS_VerifModificationNumeroInvalide));
    return;
  }
  // The change is made in a temporary record and reaches the table through Modifier, so a refused
  // modification is caught below with the new value written nowhere but in this buffer.
  TCustomXi::TBufferTmp LBuffer(FXiObj);
  FXiObj->LireArticle(ANumeroArticle, LBuffer.Get());
  // The size copied is that of FValeur, 4 bytes, which matches the field because Initialiser
  // accepted only otULong. FChamp must therefore be set: call this only after Initialiser answered
  // true.
  std::memcpy(FChamp->Adresse(LBuffer.Get()), &FValeur, sizeof FValeur);
  try {
    FXiObj->Modifier(ANumeroArticle, LBuffer.Get());
    AErreur = Erreur(Charger(RS_VerifModificationEffectuee));
  } catch (const Exception& e) {
    AErreur = Erreur(Format(RS_VerifModificationImpossible, {e.Message()}));
  }
}

// ---------------------------------------------------------------------------
// Checks

IPtr<IErreur> TVerificationUnitaire::GenerationErreurStandard(const UString& AInfos, uint32_t) {
  return Erreur(AInfos);
}

void TVerificationUnitaire::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
  FBaseXi = ABaseXi;
  FXiObj = AXi;
}

// The separator depends on AStrErreur alone, so a null child would still add an empty line to a
// text already begun; the loops of this code call it only with an error in hand. The caller's
// pointer is null afterwards.
void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(UString& AStrErreur,
                                                               IPtr<IErreur>& AErreurFille) {
  if (!AStrErreur.empty()) AStrErreur += CRLF;
  AStrErreur += TexteCompletErreur(AErreurFille);
  AErreurFille.reset();
}

UString TVerificationUnitaire::SuppressionArticle(uint32_t ANumeroArticle) {
  try {
    FXiObj->Supprimer(ANumeroArticle);
    return Charger(RS_VerifSuppressionEffectuee);
  } catch (const Exception& e) {
    return Format(RS_VerifSuppressionImpossible, {e.Message()});
  }
}

UString TVerificationUnitaire::ModificationArticle(uint32_t ANumeroArticle, void* AEnregistrement) {
  try {
    FXiObj->Modifier(ANumeroArticle, AEnregistrement);
    return Charger(RS_VerifModificationEffectuee);
  } catch (const Exception& e) {
    return Format(RS_VerifModificationImpossible, {e.Message()});
  }
}

IPtr<IErreur> TVerificationArticle::GenerationErreurStandard(const UString& AInfos,
                                                             uint32_t ANumeroArticle) {
  if (ANumeroArticle == 0) return nullptr;
  return TVerificationUnitaire::GenerationErreurStandard(AInfos, ANumeroArticle);
}

void TVerificationArticle::Tester(uint32_t, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) {
  AErreur.reset();
}

// Clearing Continuer is what ends the loop of VerifierLArticleNumero for a check that cannot
// repair. Without it the same fault would be tested and reported again until the cap on
// corrections.
void TVerificationArticle::Corriger(uint32_t, TOptionsVerificationArticle& AOptions,
                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  AOptions.Continuer = false;
}

void TVerificationTable::Tester(TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) {
  AErreur.reset();
}

void TVerificationTable::Corriger(TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  AOptions.Continuer = false;
}

// Alternates test and correction: a fault is added to the text, corrected, then tested again, and
// the loop ends when the test finds nothing. A fault repaired at the first try thus takes two
// tests and one correction, and the block shows the fault followed by the answer of the
// correction, if it gave one.
void TVerificationArticles::VerifierLArticleNumero(TVerificationArticle* AVerificateur,
                                                   uint32_t ANumeroArticle,
                                                   TOptionsVerificationArticle* AOptions,
                                                   UString& AStrErreur) {
  if (!AOptions) return;
  TOptionsVerificationArticle& o = *AOptions;
  TXiClientServeur_* LTable = AVerificateur->XiObj();
  const uint8_t LOptions = o.GetOptions();
  o.NbCorrections = 0;
  o.Continuer = true;
  UString LTexte;
  while (o.Continuer) {
    // Looked up again on each round, because the correction of the round before may have deleted
    // the article.
    if (o.GetInterrompu() || !LTable || !LTable->ArticleExiste(ANumeroArticle)) break;
    IPtr<IErreur> LErreur;
    bool LExceptionTest = false;
    try {
      AVerificateur->Tester(ANumeroArticle, o, LErreur);
    } catch (...) {
      LErreur = Erreur(Charger(RS_VerifExceptionTest) + MessageDe(std::current_exception()));
      LExceptionTest = true;
    }
    if (!LErreur) break;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(LTexte, LErreur);
    // The interruption is the signal to VerifierSpecifiques, which then ends the whole pass;
    // leaving this loop alone would only end this check.
    if (LOptions & COptVerifArretPremiereErreur) {
      o.SetInterrompu(true);
      break;
    }
    // A test that raised has found no fault that could be repaired: its message is reported and no
    // correction is tried.
    if (LExceptionTest) break;
    if (!(LOptions & COptVerifCorriger)) {
      o.Continuer = false;
      break;
    }
    // Tested before the increment: corrections 1 to 100 run, and a fault still found by the 101st
    // test adds the message about the cap and stops.
    if (o.NbCorrections >= CNbMaxCorrectionsVerification) {
      LTexte += CRLF + Format(RS_VerifNbMaxCorrections, {CNbMaxCorrectionsVerification});
      o.Continuer = false;
      break;
    }
    ++o.NbCorrections;
    IPtr<IErreur> LReponse;
    try {
      // The scope object lives inside the try block, so when Corriger raises it is destroyed
      // without Valider, which rolls the correction back before the handler builds its text.
      // Valider must stay the last statement of the block.
      TPorteeTransaction LTransaction(AVerificateur->BaseXi(), 0, TypeRepliTransaction::Tables);
      AVerificateur->Corriger(ANumeroArticle, o, LReponse);
      LTransaction.Valider();
    } catch (...) {
      LReponse = Erreur(Charger(RS_VerifExceptionCorrection) + MessageDe(std::current_exception()));
      o.Continuer = false;
    }
    if (LReponse) TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(LTexte, LReponse);
  }
  // An article without fault leaves AStrErreur untouched, so an empty text at the end of a pass
  // means that nothing was found.
  if (LTexte.empty()) return;
  if (!AStrErreur.empty()) AStrErreur += CRLF;
  AStrErreur +=
      Format(RS_VerifBlocArticle,
             {AVerificateur->ClassName(), LTable ? UString(LTable->ClassName()) : UString(u"NIL"),
              ANumeroArticle, LTexte});
}

// ---------------------------------------------------------------------------
// Table verifier

TVerificateurTable::TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXi, bool AAvecInit)
    : TObjetInterfacable(false), FBaseXi(ABaseXi), FXiObj(AXi), FAvecInit(AAvecInit) {}

// Initialiser is virtual and subclasses declare their checks in it. Called from the constructor it
// would run this class's version only, hence the call from here.
void TVerificateurTable::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (FAvecInit) Initialiser();
}

TVerificateurTable::~TVerificateurTable() {
  LibererVerifications();
}

void TVerificateurTable::LibererVerifications() {
  for (auto* v : FVerificateursArticles) v->Detruire();
  for (auto* v : FVerificateursTable) v->Detruire();
  FVerificateursArticles.clear();
  FVerificateursTable.clear();
}

// Emptying both the checks and the correctors lets a subclass declare them again on a second call;
// a corrector left in the map would make DeclarerCorrecteurReference raise for its field.
void TVerificateurTable::Initialiser() {
  LibererVerifications();
  FCorrecteursArticles.clear();
}

void TVerificateurTable::DeclarerCorrecteurReference(const IPtr<ICorrecteurArticle>& ACorrecteur) {
  if (!ACorrecteur || !ACorrecteur->Initialiser(FBaseXi, FXiObj)) return;
  // The key is the field descriptor's address, the same one VerifierReferencements looks up
  // through Champ(). A second corrector for a field is not stored: the first stays registered and
  // the exception is raised.
  if (!FCorrecteursArticles.emplace(ACorrecteur->GetChamp(), ACorrecteur).second)
    throw EListError(Charger(RS_DoublonsNonAutorises));
}

// The check must not be null. It enters the list before Init runs, so it is already owned, and
// will be freed, if Init raises.
void TVerificateurTable::AjouterVerificationArticle(TVerificationArticle* AVerification) {
  FVerificateursArticles.push_back(AVerification);
  AVerification->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::AjouterVerificationTable(TVerificationTable* AVerification) {
  FVerificateursTable.push_back(AVerification);
  AVerification->Init(FBaseXi, FXiObj);
}

// A null pointer fails both casts and the last test, so it is ignored. The caller must not use the
// pointer afterwards, since a check of neither kind is destroyed at once.
void TVerificateurTable::AjouterVerificationUnitaire(TVerificationUnitaire* AVerification) {
  if (auto* a = dynamic_cast<TVerificationArticle*>(AVerification))
    AjouterVerificationArticle(a);
  else if (auto* t = dynamic_cast<TVerificationTable*>(AVerification))
    AjouterVerificationTable(t);
  else if (AVerification)
    AVerification->Detruire();
}

UString TVerificateurTable::GetNomTableVerifiee() const {
  return FXiObj ? UString(FXiObj->ClassName()) : UString();
}

IPtr<IErreur> TVerificateurTable::VerifierReferencements(
    const IPtr<IOptionsVerification>& AOptions, TDictionnaireArticlesEnErreur* AArticlesEnErreur) {
  if (!AOptions || !FXiObj) return nullptr;
  const uint8_t LOptions = AOptions->GetOptions();
  // Without a registered corrector the option to correct has no effect here: broken references are
  // only listed.
  const bool LCorriger = (LOptions & COptVerifCorriger) && !FCorrecteursArticles.empty();
  UString LTexte;
  std::vector<uint32_t> LEnErreur;
  // A correction may delete articles: the walk goes over the numbers as they stood.
  for (uint32_t n : FXiObj->GetNumerosArticles()) {
    const void* LEnregistrement = FXiObj->Enregistrement(n);
    if (!LEnregistrement) continue;
    const std::vector<const TReferencement*> LCassees =
        FXiObj->ListeReferencesInvalides(LEnregistrement);
    if (LCassees.empty()) continue;
    // Noted before any repair, so an article whose references are corrected further down still
    // counts among those in error.
    if (AArticlesEnErreur) LEnErreur.push_back(n);
    // The heading with the table's name is written at the first fault only; a table without broken
    // references keeps an empty text and the pass answers null.
    if (LTexte.empty()) {
      const UString s = Charger(RS_VerifSeparateurTable);
      LTexte = s + CRLF + Charger(RS_VerifTable) + GetNomTableVerifiee() + CRLF + s + CRLF;
    }
    LTexte += Format(RS_VerifArticleNumero, {n}) + DescriptionReferences(LCassees) + CRLF;
    if (LOptions & COptVerifArretPremiereErreur) {
      AOptions->SetInterrompu(true);
      break;
    }
    if (!LCorriger) continue;
    for (const TReferencement* r : LCassees) {
      // The list of broken references was made before the corrections. Once a corrector has
      // deleted the article, its remaining references have nothing left to repair.
      if (!FXiObj->ArticleExiste(n)) break;
      auto* LImpl = dynamic_cast<const TImplReferencement*>(r);
      // Only a TImplReferencement can be tied to a field. A reference of another class, or on a
      // field without corrector, stays reported but uncorrected.
      auto it = LImpl ? FCorrecteursArticles.find(LImpl->Champ()) : FCorrecteursArticles.end();
      if (it == FCorrecteursArticles.end()) continue;
      // Each reference is corrected in its own transaction, so one that fails is rolled back and
      // reported without undoing the repairs before it or preventing those after it.
      try {
        IPtr<IErreur> LReponse;
        TPorteeTransaction LTransaction(FBaseXi, 0, TypeRepliTransaction::Tables);
        it->second->Corriger(n, LReponse);
        LTransaction.Valider();
        LTexte +=
            Format(RS_VerifLigneCorrection, {r->ToString(), TexteCompletErreur(LReponse)}) + CRLF;
      } catch (...) {
        LTexte += Format(RS_VerifLigneExceptionCorrection,
                         {r->ToString(), MessageDe(std::current_exception())}) +
                  CRLF;
      }
    }
  }
  // The entry is created only when there are faults, and replaces any list already held under the
  // same class name. Numbers come out sorted and without duplicates.
  if (AArticlesEnErreur && !LEnErreur.empty()) {
    std::vector<uint32_t>& d = (*AArticlesEnErreur)[GetNomTableVerifiee()];
    d = std::move(LEnErreur);
    std::sort(d.begin(), d.end());
    d.erase(std::unique(d.begin(), d.end()), d.end());
  }
  if (LTexte.empty()) return nullptr;
  return Erreur(std::move(LTexte));
}

bool TVerificateurTable::VerifierTable(TOptionsVerificationArticle& AOptions, UString& ATexte) {
  const uint8_t LOptions = AOptions.GetOptions();
  for (TVerificationTable* v : FVerificateursTable) {
    AOptions.NbCorrections = 0;
    AOptions.Continuer = true;
    while (AOptions.Continuer && !AOptions.GetInterrompu()) {
      IPtr<IErreur> LErreur;
      v->Tester(AOptions, LErreur);
      if (!LErreur) break;
      TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(ATexte, LErreur);
      if (LOptions & COptVerifArretPremiereErreur) {
        AOptions.SetInterrompu(true);
        break;
      }
      if (!(LOptions & COptVerifCorriger)) {
        AOptions.Continuer = false;
        break;
      }
      if (AOptions.NbCorrections >= CNbMaxCorrectionsVerification) {
        ATexte += CRLF + Format(RS_VerifNbMaxCorrections, {CNbMaxCorrectionsVerification});
        AOptions.Continuer = false;
        break;
      }
      ++AOptions.NbCorrections;
      IPtr<IErreur> LReponse;
      // As for an article check: a refused correction is reported, never
      // raised out of the pass, and ends the loop of that check.
      try {
        TPorteeTransaction LTransaction(FBaseXi, 0, TypeRepliTransaction::Tables);
        v->Corriger(AOptions, LReponse);
        LTransaction.Valider();
      } catch (const Exception&) {
        LReponse =
            Erreur(Charger(RS_VerifExceptionCorrection) + MessageDe(std::current_exception()));
        AOptions.Continuer = false;
      }
      if (LReponse) TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(ATexte, LReponse);
    }
    // False only for an interruption under the stop-at-first-error option, in which case the
    // remaining table checks are not run.
    if (AOptions.GetInterrompu() && (LOptions & COptVerifArretPremiereErreur)) return false;
  }
  return true;
}

IPtr<IErreur> TVerificateurTable::VerifierSpecifiques(
    const IPtr<IOptionsVerification>& AOptions, const std::vector<uint32_t>* ANumerosAIgnorer) {
  if (FVerificateursArticles.empty() && FVerificateursTable.empty()) return nullptr;
  if (!AOptions || AOptions->GetOptions() == 0 || !FXiObj) return nullptr;
  const uint8_t LOptions = AOptions->GetOptions();
  std::set<uint32_t> LAIgnorer;
  if (ANumerosAIgnorer) LAIgnorer.insert(ANumerosAIgnorer->begin(), ANumerosAIgnorer->end());
  // One object carries Continuer, NbCorrections and the interruption through the whole pass, so
  // the loops reset what must not pass from one check to the next.
  auto o = Nouveau<TOptionsVerificationArticle>(LOptions, AOptions->GetRapports());
  UString LTexte;
  auto Reponse = [&LTexte]() { return LTexte.empty() ? nullptr : Erreur(LTexte); };
  // Both lists are told before the first article is read, although the table checks run only after
  // the walk over the articles.
  for (auto* v : FVerificateursArticles) v->DebutPasse();
  for (auto* v : FVerificateursTable) v->DebutPasse();

  if (!FVerificateursArticles.empty()) {
    const bool LChronometrer = OptionsLibrairies().database.coutVerificateurs;
    // Totals are cleared only when timing is on; a pass without timing leaves the figures of the
    // last timed one for ChercherCoutMaximum.
    if (LChronometrer)
      for (auto* v : FVerificateursArticles) v->FDureeCumulee = 0;
    for (uint32_t n : FXiObj->GetNumerosArticles()) {
      // The numbers were listed at the start, and a correction made on an earlier article may have
      // deleted this one since.
      if (!FXiObj->ArticleExiste(n)) continue;
      if (LAIgnorer.contains(n)) {
        LTexte += Format(RS_VerifArticleNonVerifie, {ClassName(), n}) + CRLF;
      } else {
        // An interruption concerns one article: a check may spare the article its remaining checks
        // without stopping the walk.
        o->SetInterrompu(false);
        for (auto* v : FVerificateursArticles) {
          const TInstant LDebut = HorlogeCourante().Maintenant();
          TVerificationArticles::VerifierLArticleNumero(v, n, o.get(), LTexte);
          if (LChronometrer) v->FDureeCumulee += MillisecondesDepuis(LDebut);
          if (!o->GetInterrompu()) continue;
          // Returns at once, so the table checks are not run either. Without this option the
          // interruption only moves on to the next article.
          if (LOptions & COptVerifArretPremiereErreur) return Reponse();
          break;
        }
        if (!o->ContinuerArticles) break;
      }
      // The test is on the article number, not on how many were walked: input is looked for after
      // articles 149, 299, 449 and so on, where they exist. Giving way ends the article walk only;
      // the table checks below still run.
      if ((n + 1) % 150 == 0 && !(LOptions & (COptVerifCorriger | COptVerifManuelle)) &&
          EntreeEnAttente())
        break;
    }
  }
  if (!FVerificateursTable.empty()) VerifierTable(*o, LTexte);
  return Reponse();
}

// The verifier takes ownership of the checks given. Both passes run with correction on and without
// stopping at the first error, and the manual option keeps the article walk from giving way to
// user input.
void TVerificateurTable::CorrigerUnitaireAvec(
    const IPtr<TVerificateurTable>& AVerificateur,
    const std::vector<TVerificationUnitaire*>& AVerifications, IPtr<IErreur>& AErreurMere) {
  for (auto* v : AVerifications) AVerificateur->AjouterVerificationUnitaire(v);
  auto LOptions =
      CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle);
  IPtr<IErreur> LReponse = AVerificateur->VerifierReferencements(LOptions, nullptr);
  // Runs second, on the table as the reference repairs left it.
  IPtr<IErreur> LSpecifiques = AVerificateur->VerifierSpecifiques(LOptions, nullptr);
  // When both passes answer, the result of the checks is put under its own title and attached to
  // that of the references; when only one answers, it stands alone. If neither does, AErreurMere
  // is left as it was.
  if (LReponse) {
    if (LSpecifiques) {
      IPtr<IErreur> LTitree;
      LSpecifiques->CumulerDansErreur(
          LTitree, Charger(RS_VerifCorrigerUnitaire) + AVerificateur->ClassName());
      LReponse->AjouterResultat(LTitree);
    }
  } else {
    LReponse = LSpecifiques;
  }
  if (LReponse) LReponse->CumulerDansErreur(AErreurMere, Charger(RS_VerifResumeCorrections));
}

// AMaximum is both threshold and result, so the caller must set it first and can carry it from one
// verifier to the next. Starting at 5 with durations 3, 8, 8, 12, it takes 8 at position 1, passes
// over the equal 8, and ends with 12 at position 3.
void TVerificateurTable::ChercherCoutMaximum(TVerificationArticle*& AVerification,
                                             uint32_t& AMaximum, int32_t& ARang) const {
  for (size_t k = 0; k < FVerificateursArticles.size(); ++k) {
    TVerificationArticle* v = FVerificateursArticles[k];
    if (v->FDureeCumulee <= AMaximum) continue;
    AVerification = v;
    AMaximum = v->FDureeCumulee;
    ARang = static_cast<int32_t>(k);
  }
}

}  // namespace tessaron
