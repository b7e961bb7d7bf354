// The verifiers of the time spans attached to resources: the absences of
// teachers, groups, classes, class parts and rooms, and the availabilities,
// wishes and unavailabilities.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionAbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/RequetesVisuRessource.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AbsencePlacesInversees, u"Place début > place fin pour absence");
TS_RESOURCESTRING(RS_AbsenceLAbsence, u"L'absence");
TS_RESOURCESTRING(RS_AbsenceHorsAnnee, u"est hors année scolaire");
TS_RESOURCESTRING(RS_AbsenceDuProfesseur, u"du professeur");
TS_RESOURCESTRING(RS_AbsenceDuGroupe, u"du groupe");
TS_RESOURCESTRING(RS_AbsenceDeLaClasse, u"de la classe");
TS_RESOURCESTRING(RS_AbsenceDeLaPartieDivision, u"de la partie division");
TS_RESOURCESTRING(RS_AbsenceDeLaSalle, u"de la salle");
TS_RESOURCESTRING(RS_SuperpositionAbsencesTitre,
                  u"**** CORRECTION SUPERPOSITION D'ABSENCES RESSOURCE");
TS_RESOURCESTRING(RS_SuperpositionMemeMotif,
                  u"Correction de superpositions d'absences de même motif %s %s.");
TS_RESOURCESTRING(RS_SuperpositionMemeMotifImpossible,
                  u"Correction impossible des superpositions d'absences de même motif %s %s.");
TS_RESOURCESTRING(RS_SuperpositionMotifsDifferents,
                  u"Correction de superpositions d'absences de motifs différents %s %s.");
TS_RESOURCESTRING(
    RS_SuperpositionMotifsDifferentsImpossible,
    u"Correction impossible des superpositions d'absences de motifs différents %s %s.");

TS_RESOURCESTRING(RS_DispoGenreArticle, u"GenreArticle incorrect pour la disponibilité numéro ");
TS_RESOURCESTRING(RS_DispoGenreDisponibilite,
                  u"GenreDisponibilite incorrect pour la disponibilité numéro ");
TS_RESOURCESTRING(RS_DispoPlaceDebut, u"PlaceDebut incorrect pour la disponibilité numéro ");
TS_RESOURCESTRING(RS_DispoPlaceFin, u"PlaceFin incorrect pour la disponibilité numéro ");
TS_RESOURCESTRING(RS_DispoPlacesInversees, u"PlaceDebut > PlaceFin pour la disponibilité numéro ");
TS_RESOURCESTRING(
    RS_DispoDomaineInf52,
    u"DomaineDisponibilite plus grand que domaine plein pour la disponibilité numéro ");
TS_RESOURCESTRING(RS_DispoDomaine, u"DomaineDisponibilite incorrect pour la disponibilité numéro ");
TS_RESOURCESTRING(RS_DispoDoublons, u"Il existe des doublons pour la disponibilité numéro ");
TS_RESOURCESTRING(RS_DispoCorrectionDoublons, u"Correction doublons pour la disponibilité numéro ");
TS_RESOURCESTRING(RS_DispoSuppression, u"Suppression de la disponibilité numéro ");
TS_RESOURCESTRING(
    RS_DispoCoursFils,
    u"Il existe des disponibilités affectées à un cours fils : Disponibilité numéro ");

namespace {

// The kind texts of the out-of-year fault (resource strings) and of the
// overlap corrections (literals: "de la partie de classe" there).
UString TexteGenreHorsAnnee(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return Charger(RS_AbsenceDuProfesseur);
    case TypeGenreRessource::Groupe:
      return Charger(RS_AbsenceDuGroupe);
    case TypeGenreRessource::Classe:
      return Charger(RS_AbsenceDeLaClasse);
    case TypeGenreRessource::PartieDivision:
      return Charger(RS_AbsenceDeLaPartieDivision);
    case TypeGenreRessource::Salle:
      return Charger(RS_AbsenceDeLaSalle);
  }
  // A kind outside the five gives an empty text, not an error; the sentence is then built without
  // that word.
  return {};
}

UString TexteGenreSuperposition(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return u"du professeur";
    case TypeGenreRessource::Groupe:
      return u"du groupe";
    case TypeGenreRessource::Classe:
      return u"de la classe";
    case TypeGenreRessource::PartieDivision:
      return u"de la partie de classe";
    case TypeGenreRessource::Salle:
      return u"de la salle";
  }
  return {};
}

UString NomRessourceAbsence(TBaseXiSco* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  UString LNom;
  ABase->RequetesVisuRessource()->GetNomRessource(AGenre, ANumero, MNP_Nom, 0, false, LNom);
  return LNom;
}

double JourEntier(TDateTime ADate) {
  // A date is a count of days with the time as its fraction, so 45000.75 becomes 45000. Both sides
  // of the comparison with the year go through this, so that the hour cannot decide whether a day
  // lies in it.
  return std::floor(ADate.Valeur);
}

// --- Absences.

// The places in order and within the school year. An absence out of the
// year is reported by a check-only pass and left as it is, with the course
// cancellations it caused; the correction removes those cancellations, then
// the absence.
class TVerificateurDatesDAbsenceRessource : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurDatesDAbsenceRessource, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeAbsenceRessource a;
    if (!FBaseSco->XiAbsenceRessource()->Lire(ANumeroArticle, a)) return;
    // Checked before any date is computed; equal places pass, as an absence of one place. With
    // inverted places the year is not looked at, so a test reports one fault at most.
    if (a.PlaceFin < a.PlaceDebut) {
      AErreur = GenerationErreurStandard(Charger(RS_AbsencePlacesInversees), ANumeroArticle);
      return;
    }
    TRequetesPlaces* LPlaces = FBaseSco->RequetesPlaces();
    const double LDebut = JourEntier(LPlaces->DateDePlaceAbsolue(int32_t(a.PlaceDebut)));
    const double LFin = JourEntier(LPlaces->DateDePlaceAbsolue(int32_t(a.PlaceFin)));
    TParametresAnnee* LAnnee = FBaseSco->ParametresAnnee();
    // Whole days, both bounds included: an absence that ends in the afternoon of the last day
    // passes, one that ends the next morning does not.
    if (LDebut >= JourEntier(LAnnee->GetPremiereDate()) &&
        LFin <= JourEntier(LAnnee->GetDerniereDate()))
      return;
    AErreur = GenerationErreurStandard(
        Format(u"%s %s %s du %s au %s %s",
               {Charger(RS_AbsenceLAbsence), TexteGenreHorsAnnee(a.GenreRessource),
                NomRessourceAbsence(FBaseSco, a.GenreRessource, a.NumeroRessource),
                FormaterDate(u"dd/mm/yyyy", LDebut), FormaterDate(u"dd/mm/yyyy", LFin),
                Charger(RS_AbsenceHorsAnnee)}),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    TXiAnnulationCours* LAnnulations = FBaseSco->XiAnnulationCours();
    IPtr<IServiceAnnulationCours> LService = ServiceRequis<IServiceAnnulationCours>(FBaseSco);
    // The cancellations are found through the absence's number and removed while the absence still
    // exists. Should a removal throw, the deletion below is not reached, so the absence stays and
    // the correction can be tried again.
    for (uint32_t n : LAnnulations->ListerAnnulationsDAbsence(ANumeroArticle)) {
      TypeAnnulationCours c;
      if (!LAnnulations->Lire(n, c)) continue;
      LService->EnleverPourLeCours(c.NumeroCours, c.GenreCauseAnnulation, c.NumeroCauseAnnulation,
                                   c.DomaineAnnulation);
    }
    TVerificationArticleScoCorrectionSuppression::Corriger(ANumeroArticle, AOptions, AErreur);
  }
};

using TRessource = std::pair<TypeGenreRessource, uint32_t>;

// The overlapping absences of each resource, found and repaired by the
// absences' correction service. Only resources with two absences or more
// are asked about.
class TVerificateurSuperpositionDAbsenceRessource : public TVerificationTable {
 public:
  TS_CLASSE(TVerificateurSuperpositionDAbsenceRessource, TVerificationTable)
  void Tester(TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The two sets are what Tester hands to Corriger; emptied here, they do not bring the findings
    // of an earlier test into this one.
    FRessourcesEnErreurMemeMotif.clear();
    FRessourcesEnErreurMotifsDifferents.clear();
    auto* LBase = static_cast<TBaseXiSco*>(FBaseXi);
    IPtr<IServiceCorrectionAbsenceRessource> LService;
    IPtr<IErreur> LRapport;
    for (int g = 0; g < KNombreGenresRessource; ++g) {
      const auto LGenre = static_cast<TypeGenreRessource>(g);
      // Counted afresh for each kind, because teacher 5 and room 5 are different resources bearing
      // the same number.
      std::map<uint32_t, int> LNombres;
      TXiAbsenceRessource* LAbsences = LBase->XiAbsenceRessource();
      for (uint32_t n : LAbsences->ListerAbsencesDeGenre(LGenre)) {
        TypeAbsenceRessource a;
        // A resource met for the first time starts at 0, so absences of resources 7, 9 and 7 give
        // 7 -> 2 and 9 -> 1, and only 7 is asked about.
        if (LAbsences->Lire(n, a)) ++LNombres[a.NumeroRessource];
      }
      for (const auto& [LRessource, LNombre] : LNombres) {
        if (LNombre < 2) continue;
        // Obtained once, at the first need: a base where no resource has two absences never asks
        // for the service.
        if (!LService) LService = ServiceRequis<IServiceCorrectionAbsenceRessource>(FBaseXi);
        bool LMotifsDifferents = false, LMemeMotif = false;
        if (!LService->DetecterSuperpositions(LGenre, LRessource, LMotifsDifferents, LMemeMotif,
                                              LRapport))
          continue;
        if (LMemeMotif) FRessourcesEnErreurMemeMotif.insert({LGenre, LRessource});
        if (LMotifsDifferents) FRessourcesEnErreurMotifsDifferents.insert({LGenre, LRessource});
      }
    }
    if (FRessourcesEnErreurMemeMotif.empty() && FRessourcesEnErreurMotifsDifferents.empty()) return;
    // The service may have left no report; an error bearing the class name then takes its place,
    // because a null AErreur would say that nothing was found.
    AErreur = LRapport ? LRapport : Nouveau<TErreur>(UString(ClassName()));
  }
  void Corriger(TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AOptions.Continuer = false;
    auto* LBase = static_cast<TBaseXiSco*>(FBaseXi);
    IPtr<IServiceCorrectionAbsenceRessource> LService =
        ServiceRequis<IServiceCorrectionAbsenceRessource>(FBaseXi);
    // A union, so that a resource found in both sets is handled in one go, its name read once and
    // its two corrections side by side.
    std::set<TRessource> LToutes = FRessourcesEnErreurMemeMotif;
    LToutes.insert(FRessourcesEnErreurMotifsDifferents.begin(),
                   FRessourcesEnErreurMotifsDifferents.end());
    // The title is the parent of the lines added below, and is returned even when no line follows.
    AErreur = Nouveau<TErreur>(Charger(RS_SuperpositionAbsencesTitre));
    for (const TRessource& r : LToutes) {
      const UString LGenre = TexteGenreSuperposition(r.first);
      const UString LNom = NomRessourceAbsence(LBase, r.first, r.second);
      // Same motive first, then different motives, each only if Tester filed the resource there. A
      // teacher present in both sets gets up to two lines in the report, one after the other; a
      // correction that changed nothing and did not fail gets none.
      for (const bool LMemeMotif : {true, false}) {
        const auto& LEnsemble =
            LMemeMotif ? FRessourcesEnErreurMemeMotif : FRessourcesEnErreurMotifsDifferents;
        if (!LEnsemble.contains(r)) continue;
        UString LLigne;
        // Caught for each resource and each kind of overlap: a failure becomes a line of the
        // report and the next correction still runs.
        try {
          bool LCorrige = false;
          LService->CorrigerSuperpositions(r.first, r.second, LCorrige, LMemeMotif);
          if (LCorrige)
            LLigne =
                Format(LMemeMotif ? RS_SuperpositionMemeMotif : RS_SuperpositionMotifsDifferents,
                       {LGenre, LNom});
        } catch (const Exception&) {
          LLigne = Format(LMemeMotif ? RS_SuperpositionMemeMotifImpossible
                                     : RS_SuperpositionMotifsDifferentsImpossible,
                          {LGenre, LNom});
        }
        if (!LLigne.empty()) AErreur->AjouterResultat(Nouveau<TErreur>(LLigne));
      }
    }
  }

 private:
  std::set<TRessource> FRessourcesEnErreurMemeMotif;
  std::set<TRessource> FRessourcesEnErreurMotifsDifferents;
};

// --- Availabilities.

// A deletion check of one availability whose fault is a predicate.
template <class TDerivee>
class TVerificationDisponibilite : public TVerificationArticleScoCorrectionSuppression {
 public:
  // Reads the record, then asks the derived class through the cast, with no virtual call: TDerivee
  // must offer an accessible EnFaute and a static Message. The correction is the inherited
  // deletion, so a rule built on this template cannot repair a field.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeDisponibilite d;
    if (!FBaseSco->XiDisponibilite()->Lire(ANumeroArticle, d)) return;
    if (static_cast<TDerivee*>(this)->EnFaute(d))
      AErreur = GenerationErreurStandard(Charger(TDerivee::Message()) + NumeroTexte(ANumeroArticle),
                                         ANumeroArticle);
  }
};

// Each use supplies a condition on the record d. Being text placed inside EnFaute, it may call
// NonPlace() and reach the base, but must hold no comma outside parentheses. TS_CLASSE is given
// the deletion base, not the template that stands in between.
#define TS_VERIFICATION_DISPONIBILITE(Classe, Ressource, Condition)                           \
  class Classe : public TVerificationDisponibilite<Classe> {                                  \
   public:                                                                                    \
    TS_CLASSE(Classe, TVerificationArticleScoCorrectionSuppression)                           \
    static const TChaineRessource& Message() { return Ressource; }                            \
    bool EnFaute(const TypeDisponibilite& d) const { return Condition; }                      \
                                                                                              \
   private:                                                                                   \
    uint32_t NonPlace() const { return FBaseSco->ParametresGrille()->GetPlacesParSemaine(); } \
  }

// Kinds up to GA_Cours are accepted, and the cast compares the stored byte as a number. A kind
// added after GA_Cours would be treated as a fault, and its records deleted, until this bound is
// moved.
TS_VERIFICATION_DISPONIBILITE(TVerificateurGenreArticleDeDisponibilite, RS_DispoGenreArticle,
                              uint8_t(d.GenreArticle) > uint8_t(TypeGenreArticleDispo::GA_Cours));
TS_VERIFICATION_DISPONIBILITE(TVerificateurGenreDisponibiliteDeDisponibilite,
                              RS_DispoGenreDisponibilite,
                              uint8_t(d.GenreDisponibilite) > uint8_t(GD_Priorite2));
// Places count from 0 within one week, so the number of places in a week is the first invalid one:
// with 50 places, 49 passes and 50 is a fault.
TS_VERIFICATION_DISPONIBILITE(TVerificateurPlaceDebutDeDisponibilite, RS_DispoPlaceDebut,
                              d.PlaceDebut >= NonPlace());
TS_VERIFICATION_DISPONIBILITE(TVerificateurPlaceFinDeDisponibilite, RS_DispoPlaceFin,
                              d.PlaceFin >= NonPlace());
// Equal places are valid and describe a single place. The two bound checks above do not cover this
// case: 30 to 20 fits a week of 50 places and is still inverted.
TS_VERIFICATION_DISPONIBILITE(TVerificateurPlacesDebutEtFinDeDisponibilite, RS_DispoPlacesInversees,
                              d.PlaceFin < d.PlaceDebut);
// A fault when the availability shares no week with the domain returned for frequency 0. One
// common week is enough to keep it, and weeks outside that domain are not removed. An empty set
// shares nothing, so it is a fault as well.
TS_VERIFICATION_DISPONIBILITE(
    TVerificateurDomaineDisponibilite, RS_DispoDomaine,
    d.DomaineDisponibilite.EstDisjoint(FBaseSco->ParametresAnnee()->GetDomaineFrequence(0)));
// The order of the tests matters: NumeroArticle is a course number only for the kind GA_Cours, and
// EstCoursFils is asked only about a course that exists. An availability whose course is gone is
// left to the Suppression corrector on NumeroArticle.
TS_VERIFICATION_DISPONIBILITE(TVerificateurDisponibiliteCoursFils, RS_DispoCoursFils,
                              d.GenreArticle == TypeGenreArticleDispo::GA_Cours &&
                                  FBaseSco->XiCours()->ArticleExiste(d.NumeroArticle) &&
                                  FBaseSco->XiCours()->EstCoursFils(d.NumeroArticle));
#undef TS_VERIFICATION_DISPONIBILITE

// The seven bytes of the weeks.
constexpr uint64_t KOctetsSemaines = (uint64_t(1) << 56) - 1;

// Weeks beyond 1..52 (bits the full set does not hold): trimmed to them.
class TVerificateurDomaineInf52Disponibilite
    : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurDomaineInf52Disponibilite, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeDisponibilite d;
    if (!FBaseSco->XiDisponibilite()->Lire(ANumeroArticle, d)) return;
    // The raw value is cut to its low 56 bits, so the top byte is ignored, then compared with
    // Valeur(), which keeps weeks 1 to 52. Seven bytes have room for more than 52 weeks; a stray
    // bit there makes the two differ.
    if ((d.DomaineDisponibilite.ValeurBrute() & KOctetsSemaines) == d.DomaineDisponibilite.Valeur())
      return;
    AErreur = GenerationErreurStandard(Charger(RS_DispoDomaineInf52) + NumeroTexte(ANumeroArticle),
                                       ANumeroArticle);
  }
  void CorrigerArticle(void* AArticle) override {
    auto* d = static_cast<TypeDisponibilite*>(AArticle);
    // Rebuilt from the same Valeur() that Tester compares with, so the corrected record passes
    // that test and its valid weeks are kept.
    d->DomaineDisponibilite = TypeDomaine::DepuisValeur(d->DomaineDisponibilite.Valeur());
  }
};

// The other availabilities of the same article, kind, places and weeks: the
// first correction deletes them, a later one the availability itself.
class TVerificateurDoublonDisponibilite : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurDoublonDisponibilite, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Emptied before the read, so that a record that cannot be read does not leave Corriger the
    // duplicates of an earlier one.
    FTableauDoublons.clear();
    TXiDisponibilite* t = FBaseSco->XiDisponibilite();
    TypeDisponibilite d;
    if (!t->Lire(ANumeroArticle, d)) return;
    for (uint32_t n : t->ListerDisponibilitesDArticle(d.NumeroArticle, d.GenreArticle)) {
      TypeDisponibilite o;
      // The list may hold the availability under test; without this exclusion it would count as
      // its own duplicate.
      if (n == ANumeroArticle || !t->Lire(n, o)) continue;
      if (o.GenreDisponibilite == d.GenreDisponibilite && o.PlaceDebut == d.PlaceDebut &&
          o.PlaceFin == d.PlaceFin && o.DomaineDisponibilite == d.DomaineDisponibilite)
        FTableauDoublons.push_back(n);
    }
    if (FTableauDoublons.empty()) return;
    AErreur = GenerationErreurStandard(Charger(RS_DispoDoublons) + NumeroTexte(ANumeroArticle),
                                       ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    IPtr<IServiceDisponibilite> LService = ServiceRequis<IServiceDisponibilite>(FBaseXi);
    // With 4, 8 and 9 alike, testing 4 stores 8 and 9; the first correction deletes these two in
    // one call and keeps 4. Continuer allows another round, and if a further correction is still
    // asked for, 4 itself is deleted.
    if (AOptions.NbCorrections == 1) {
      LService->SupprimerTableau(FTableauDoublons, OOT_AnnulerSiErreur);
      AErreur = Nouveau<TErreur>(Charger(RS_DispoCorrectionDoublons) + NumeroTexte(ANumeroArticle));
      AOptions.Continuer = true;
      return;
    }
    AOptions.SetInterrompu(true);
    LService->Supprimer(ANumeroArticle);
    AErreur = Nouveau<TErreur>(Charger(RS_DispoSuppression) + NumeroTexte(ANumeroArticle));
  }

 private:
  // Filled by Tester for one availability and used by the Corriger that follows, so the two must
  // be called in turn on the same number.
  std::vector<uint32_t> FTableauDoublons;
};

const TDeclarationVerificateur& VerificateurAbsenceRessource() {
  static const TDeclarationVerificateur d{
      u"TVerificateurAbsenceRessource",
      u"TXiAbsenceRessource",
      {Suppression(u"NumeroMotif"), Suppression(u"NumeroRessource")},
      {&FabriquerVerification<TVerificateurDatesDAbsenceRessource>,
       &FabriquerVerification<TVerificateurSuperpositionDAbsenceRessource>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurAbsenceRessource);
// An entry to run the overlap rule alone, without the dates rule and therefore without its
// deletions.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurAbsenceRessource,
                               VerifierSuperpositionsAbsencesRessource,
                               TVerificateurSuperpositionDAbsenceRessource);

const TDeclarationVerificateur& VerificateurDisponibilite() {
  // The trimming of weeks is listed ahead of the test against the year's weeks. A set made only of
  // stray bits is emptied by the first, and an empty set then shares no week with the year, which
  // the second treats as a fault and deletes.
  static const TDeclarationVerificateur d{
      u"TVerificateurDisponibilite",
      u"TXiDisponibilite",
      {Suppression(u"NumeroArticle")},
      {&FabriquerVerification<TVerificateurGenreArticleDeDisponibilite>,
       &FabriquerVerification<TVerificateurGenreDisponibiliteDeDisponibilite>,
       &FabriquerVerification<TVerificateurPlaceDebutDeDisponibilite>,
       &FabriquerVerification<TVerificateurPlaceFinDeDisponibilite>,
       &FabriquerVerification<TVerificateurPlacesDebutEtFinDeDisponibilite>,
       &FabriquerVerification<TVerificateurDomaineInf52Disponibilite>,
       &FabriquerVerification<TVerificateurDomaineDisponibilite>,
       &FabriquerVerification<TVerificateurDoublonDisponibilite>,
       &FabriquerVerification<TVerificateurDisponibiliteCoursFils>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurDisponibilite);

}  // namespace

}  // namespace tessaron
