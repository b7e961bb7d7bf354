// The verifiers of the pupils' absences and delays, their follow-ups and
// motives, and the exemptions: a lost motive becomes the not-yet-known
// one; every absence and delay has its follow-up; a pupil's overlapping
// absences become one, and an absence outside the school year goes.
#include <algorithm>
#include <map>
#include <set>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_MotifRetard.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/life/RequetesVisuEleve.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SuiviAbsenceManquant, u"Suivi Absence manquant");
TS_RESOURCESTRING(RS_SuiviRetardManquant, u"Suivi Retard manquant");
TS_RESOURCESTRING(RS_SuiviAbsenceRepasManquant, u"Suivi AbsenceRepas manquant");
TS_RESOURCESTRING(RS_SuiviAbsenceInternatManquant, u"Suivi AbsenceInternat manquant");
TS_RESOURCESTRING(RS_AbsencesChevauchantes, u"%d absence(s) chevauche(nt) l'absence courante.");
TS_RESOURCESTRING(RS_AbsencesSupprimees, u"%d absence(s) a/ont été supprimée(s).");
TS_RESOURCESTRING(RS_AbsenceNonCorrigee, u"L'absence n'a pas peu être corrigée.");
TS_RESOURCESTRING(RS_AbsenceEleveHorsAnnee,
                  u"L'élève %s possède une absence éronée (Début : %s - Fin : %s)");
TS_RESOURCESTRING(RS_SuppressionAbsenceImpossible, u"Suppression de l'absence impossible");

namespace verification_absences {

// The record has a follow-up of its kind; one is created from the
// follow-ups' default record.
class TVerificationSuivi : public TVerificationArticleSco {
 public:
  // The two steps share Genre(): Tester looks for a follow-up by element number and kind, and
  // Corriger writes both into the new one, so that a corrected record passes the next test. A
  // derived rule supplies the kind and the text, and may narrow the records with ASuivre.
  TS_CLASSE(TVerificationSuivi, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!FBaseSco || !ASuivre(n)) return;
    // The number alone is not enough: an absence 12 and a delay 12 can both exist in their own
    // tables, and only the kind tells their follow-ups apart.
    if (FBaseSco->XiSuiviAbsenceRetard()->ListerParElement(n, Genre()).empty())
      AErreur = GenerationErreurStandard(Texte(), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeSuiviAbsenceRetard s;
    // The defaults are loaded first because they fill the record; loaded after the two assignments
    // below, they could overwrite the kind and the element.
    FBaseSco->XiSuiviAbsenceRetard()->ValeursParDefaut(s);
    s.GenreAbsenceRetard = Genre();
    s.NumeroElement = n;
    uint32_t LCree = 0;
    ServiceRequis<IServiceSuiviAbsenceRetard>(FBaseXi)->Creer(s, LCree);
  }

 protected:
  virtual TypeGenreAbsenceRetard Genre() const = 0;
  virtual UString Texte() const = 0;
  // Asked by Tester only: Corriger does not repeat the question and counts on being called for a
  // record that Tester reported.
  virtual bool ASuivre(uint32_t) const { return true; }
};

#define TS_REGLE_SUIVI(TNom, AGenre, ATexte)                         \
  class TNom : public TVerificationSuivi {                           \
   public:                                                           \
    TS_CLASSE(TNom, TVerificationSuivi)                              \
                                                                     \
   protected:                                                        \
    TypeGenreAbsenceRetard Genre() const override { return AGenre; } \
    UString Texte() const override { return Charger(ATexte); }       \
  }

TS_REGLE_SUIVI(TVerificateurSuivisDAbsenceEleve, GAR_Absence, RS_SuiviAbsenceManquant);
TS_REGLE_SUIVI(TVerificateurSuivisDeRetard, GAR_Retard, RS_SuiviRetardManquant);
TS_REGLE_SUIVI(TVerificateurSuivisDAbsenceInternat, GAR_AbsenceInternat,
               RS_SuiviAbsenceInternatManquant);

#undef TS_REGLE_SUIVI

// Only a meal absence validated for lunch or dinner is followed.
class TVerificateurSuivisDAbsenceRepas : public TVerificationSuivi {
 public:
  TS_CLASSE(TVerificateurSuivisDAbsenceRepas, TVerificationSuivi)

 protected:
  TypeGenreAbsenceRetard Genre() const override { return GAR_AbsenceRepas; }
  UString Texte() const override { return Charger(RS_SuiviAbsenceRepasManquant); }
  bool ASuivre(uint32_t n) const override { return FBaseSco->XiAbsenceRepas()->EstValidee(n); }
};

// A pupil's absences that start before the end of an absence (the end
// growing with each one found, an open end meeting every later one) are
// merged into it: its end moved to the last end, the others deleted. Those
// found are not reported again until an absence outside them is tested;
// each pass starts clean.
class TVerificateurChevauchementAbsenceEleve : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurChevauchementAbsenceEleve, TVerificationArticleSco)
  void DebutPasse() override {
    // Corriger reads what Tester stored and does not erase the entries it has used, so this is
    // where the numbers of an earlier pass are dropped.
    FDictionnairePlaceFinAbsencesParAbsence.clear();
    FEnsembleAbsences.clear();
  }
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // n was already counted into an earlier absence that will absorb it; reporting it too would
    // have two corrections handle the same records.
    if (FEnsembleAbsences.contains(n)) return;
    TXiAbsenceEleve* t = Table();
    const TypeAbsenceEleve* a = t->TrouverArticle(n);
    if (!a) return;
    FEnsembleAbsences.clear();
    uint32_t LFin = a->PlaceFin;
    std::set<uint32_t> LChevauchantes;
    TIndexComparaison_* i = t->IndexEleve();
    // The walk relies on the index keeping a pupil's absences together and in order of start: it
    // begins just after n and stops at the first record that does not fit. A zero number, taken as
    // the end of the index, stops it too.
    for (int32_t r = i->RangDeNumero(n) + 1;; ++r) {
      const uint32_t m = i->NumeroDeRang(r);
      const TypeAbsenceEleve* b = m ? t->TrouverArticle(m) : nullptr;
      // The test is strict, so an absence starting on the very place where the other ends is
      // merged. With n at 100-200 followed by 150-300, 250-280 and 320-330, LFin goes to 300 and
      // the nested 280 does not pull it back; 320 is beyond it, so two absences are found and the
      // end kept is 300. Motives are not compared.
      if (!b || b->NumeroEleve != a->NumeroEleve || b->PlaceDebut > LFin) break;
      LFin = std::max(LFin, b->PlaceFin);
      LChevauchantes.insert(m);
      FEnsembleAbsences.insert(m);
    }
    if (LChevauchantes.empty()) return;
    // Counted before the set is moved into the dictionary, since a moved-from set has no
    // guaranteed content.
    const int32_t LNombre = static_cast<int32_t>(LChevauchantes.size());
    FDictionnairePlaceFinAbsencesParAbsence[n] = {LFin, std::move(LChevauchantes)};
    AErreur = GenerationErreurStandard(Format(RS_AbsencesChevauchantes, {LNombre}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    // Needs the Tester of the same pass to have found something for n; without an entry there is
    // no end to set and nothing to delete, and only a report is given.
    auto it = FDictionnairePlaceFinAbsencesParAbsence.find(n);
    if (it == FDictionnairePlaceFinAbsencesParAbsence.end()) {
      AErreur = Nouveau<TErreur>(Charger(RS_AbsenceNonCorrigee));
      return;
    }
    IPtr<IServiceAbsenceEleve> s = ServiceRequis<IServiceAbsenceEleve>(FBaseXi);
    // The end is moved before the deletions: should this call throw, the absorbed absences are
    // still there and no absent time is lost.
    s->ModifierPlaceFin(n, it->second.first);
    const std::vector<uint32_t> LASupprimer(it->second.second.begin(), it->second.second.end());
    s->SupprimerTableau(LASupprimer, OOT_ContinuerSiErreur);
    // A report is given after a correction as well, so a non-null AErreur does not by itself mean
    // failure here.
    AErreur =
        Nouveau<TErreur>(Format(RS_AbsencesSupprimees, {static_cast<int32_t>(LASupprimer.size())}));
  }

 private:
  TXiAbsenceEleve* Table() const { return static_cast<TXiAbsenceEleve*>(FXiObj); }
  // Kept absence -> (last end reached, absences it absorbs). Written by Tester under the number it
  // reports, read by Corriger under the same number.
  std::map<uint32_t, std::pair<uint32_t, std::set<uint32_t>>>
      FDictionnairePlaceFinAbsencesParAbsence;
  std::set<uint32_t> FEnsembleAbsences;
};

// An absence lies between the first place of the year's first day and the
// first place of its last day; an open end is never out of it. The absence
// is deleted.
class TVerificateurBornesAbsenceEleve : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurBornesAbsenceEleve, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeAbsenceEleve* a = static_cast<TXiAbsenceEleve*>(FXiObj)->TrouverArticle(n);
    if (!a || !FBaseSco) return;
    TRequetesPlaces* p = FBaseSco->RequetesPlaces();
    const int64_t LPremiere =
        p->PremierePlaceAbsolueDeDate(FBaseSco->ParametresAnnee()->GetPremiereDate());
    const int64_t LDerniere =
        p->PremierePlaceAbsolueDeDate(FBaseSco->ParametresAnnee()->GetDerniereDate());
    // The bounds are int64_t so that the comparison with an unsigned place is made in 64 bits: a
    // place above the int32_t range stays large instead of turning negative.
    auto Dedans = [&](uint32_t APlace) { return APlace >= LPremiere && APlace <= LDerniere; };
    const bool LDebutDedans = Dedans(a->PlaceDebut);
    const bool LFinDedans = Dedans(a->PlaceFin);
    if (LDebutDedans && (LFinDedans || a->PlaceFin == CPlaceFinAbsenceOuverte)) return;
    auto Date = [&](bool ADedans, uint32_t APlace) -> UString {
      // Only a place inside the year is converted to a date. An absence that starts before the
      // year and has an open end thus shows "?" for both.
      if (!ADedans) return u"?";
      return FormaterDate(u"dd/mm/yyyy",
                          p->DateDePlaceAbsolue(static_cast<int32_t>(APlace)).Valeur);
    };
    AErreur = GenerationErreurStandard(
        Format(RS_AbsenceEleveHorsAnnee,
               {FBaseSco->RequetesVisuEleve()->NomEleve(a->NumeroEleve, MNP_Nom_Prenom),
                Date(LDebutDedans, a->PlaceDebut), Date(LFinDedans, a->PlaceFin)}),
        n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    try {
      ServiceRequis<IServiceAbsenceEleve>(FBaseXi)->Supprimer(n);
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Charger(RS_SuppressionAbsenceImpossible));
    }
  }
};

}  // namespace verification_absences

namespace {

using namespace verification_absences;

// Handed over as a function, not as a number, because the motive's number is read from a base and
// the declarations below are made without one.
uint32_t MotifAbsenceStandard(TBaseXiSco* ABase) {
  return ABase->XiMotifAbsenceEleve()->GetNumeroMotifNonEncoreConnu();
}
uint32_t MotifRetardStandard(TBaseXiSco* ABase) {
  return ABase->XiMotifRetard()->GetNumeroMotifNonEncoreConnu();
}

using TCorrecteurs = std::vector<TCorrecteurDeclare>;

// The parentheses around the corrector list keep the preprocessor from splitting it at its commas.
// A lost pupil takes the absence with it; the other links are only changed, and the two motive
// links have a substitute looked up in the base.
TS_VERIFICATEUR(
    AbsenceEleve,
    (TCorrecteurs{Suppression(u"NumeroEleve"), Modification(u"NumeroMotif", &MotifAbsenceStandard),
                  Modification(u"NumeroLettreType"), Modification(u"NumeroLettreTypeEntreprise"),
                  Modification(u"NumeroSMSType"), Modification(u"NumeroProfesseur"),
                  Modification(u"NumeroMotifParent", &MotifAbsenceStandard)}),
    &FabriquerVerification<TVerificateurSuivisDAbsenceEleve>,
    &FabriquerVerification<TVerificateurChevauchementAbsenceEleve>,
    &FabriquerVerification<TVerificateurBornesAbsenceEleve>);
TS_VERIFICATEUR(AbsenceInternat,
                (TCorrecteurs{Suppression(u"NumeroEleve"),
                              Modification(u"NumeroMotif", &MotifAbsenceStandard),
                              Modification(u"NumeroLettreType"), Modification(u"NumeroSMSType")}),
                &FabriquerVerification<TVerificateurSuivisDAbsenceInternat>);
TS_VERIFICATEUR(AbsenceRepas,
                (TCorrecteurs{Suppression(u"NumeroEleve"), Modification(u"NumeroLettreType"),
                              Modification(u"NumeroSMSType"),
                              Modification(u"NumeroMotif", &MotifAbsenceStandard)}),
                &FabriquerVerification<TVerificateurSuivisDAbsenceRepas>);
// Delays take their substitute from the table of delay motives; a number given by
// MotifAbsenceStandard would come from another table.
TS_VERIFICATEUR(Retard,
                (TCorrecteurs{
                    Suppression(u"NumeroEleve"), Modification(u"NumeroMotif", &MotifRetardStandard),
                    Modification(u"NumeroLettreType"), Modification(u"NumeroLettreTypeEntreprise"),
                    Modification(u"NumeroSMSType"), Modification(u"NumeroProfesseur"),
                    Modification(u"NumeroPunition"),
                    Modification(u"NumeroMotifParent", &MotifRetardStandard)}),
                &FabriquerVerification<TVerificateurSuivisDeRetard>);
// The counterpart of the follow-up rules above: they create a missing follow-up for an element,
// while here a follow-up whose element is gone is deleted. The dotted names reach fields inside
// the Envoi and Reponse parts of the record.
TS_VERIFICATEUR(SuiviAbsenceRetard,
                (TCorrecteurs{Suppression(u"NumeroElement"), Modification(u"NumeroLettreType"),
                              Modification(u"NumeroSMSType"), Modification(u"Envoi.NumeroMedia"),
                              Modification(u"Envoi.NumeroPersonnel"),
                              Modification(u"Reponse.NumeroMedia"),
                              Modification(u"Reponse.NumeroPersonnel")}));
TS_VERIFICATEUR(MotifAbsenceEleve,
                (TCorrecteurs{Modification(u"NumeroLettreType"), Modification(u"NumeroSMSType")}));
TS_VERIFICATEUR(MotifRetard,
                (TCorrecteurs{Modification(u"NumeroLettreType"), Modification(u"NumeroSMSType")}));
TS_VERIFICATEUR(Dispense,
                (TCorrecteurs{Suppression(u"NumeroEleve"), Suppression(u"NumeroMatiere")}));

}  // namespace

// Gives the overlap rule an entry of its own, so that it can be run without the follow-up and
// bounds rules declared with it above.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurAbsenceEleve, VerifierChevauchementAbsence,
                               verification_absences::TVerificateurChevauchementAbsenceEleve);

}  // namespace tessaron
