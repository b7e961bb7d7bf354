// The course verifier: its own corrector (the label cleared), its article
// rules and the two table rules over the whole timetable
// (SuperpositionCours.h), in the order they run on each course.
#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "database/IdentsTemporaires.h"
#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/VerificateurCoursPere.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesDivers.h"
#include "school/verification/CoursAnnulable.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/SuperpositionCours.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// A fragment, not a whole message: the faulty field names go before it and the course number after
// it, so its leading and trailing spaces are part of the layout.
TS_RESOURCESTRING(RS_CoursReferencementIncorrect,
                  u" : référencement incorrrect pour le cours numero = ");
TS_RESOURCESTRING(RS_CoursDesynchronisationParente,
                  u"Désynchronisation entre Parente / NumeroCoursPere et les relations cours ");
TS_RESOURCESTRING(RS_CoursDureeNulle, u"Duree 0");
TS_RESOURCESTRING(RS_CoursEtatFilsDifferent, u"Etat de cours fils différent du père");
TS_RESOURCESTRING(RS_CoursPereSansFils, u"Cours père sans fils");
TS_RESOURCESTRING(RS_CoursPlaceNonPlace, u"Place <> NONPLACE pour état non placé");
TS_RESOURCESTRING(RS_CoursSansRessource, u"Cours sans ressource");
TS_RESOURCESTRING(RS_CoursFilsDebordantPere, u"Cours fils débordant de son père");
TS_RESOURCESTRING(RS_CoursDebordantGrille, u"Cours débordant de la grille");
TS_RESOURCESTRING(RS_CoursInfosCoursFilsOuSimple, u"InfosCours (pour cours fils ou simple)");
TS_RESOURCESTRING(RS_CoursModeRepartitionReel, u"ModeRepartitionReel");
TS_RESOURCESTRING(RS_CoursDureeTropGrande, u"Duree > Places Par Jour");
TS_RESOURCESTRING(RS_CoursFinHorsGrille, u"Fin du cours %d hors grille");
TS_RESOURCESTRING(RS_CoursVerrouJauneNonPlace, u"Verrou jaune sur cours non placé");
TS_RESOURCESTRING(RS_CoursChoixSemaineVide, u"Choix semaine vide");
TS_RESOURCESTRING(RS_CoursNumeroCalendrier, u"NumeroCalendrier");
TS_RESOURCESTRING(RS_CoursFilsRessourcesHorsPere, u"Cours fils avec ressources pas dans le père");
TS_RESOURCESTRING(RS_CoursErreurCorrectionRessourcesFils,
                  u"Erreur à la correction TVerificateurRessourcesDeCoursFils");
TS_RESOURCESTRING(RS_CoursPotentielNormal,
                  u"DomainePotentiel non conforme pour le cours normal numéro ");
TS_RESOURCESTRING(RS_CoursPotentielSubstitut,
                  u"DomainePotentiel non conforme pour le cours à la semaine numéro ");
TS_RESOURCESTRING(
    RS_CoursDomaineSubstitut,
    u"DomaineCours %s non conforme au domaine potentiel %s pour le cours à la semaine %u");
TS_RESOURCESTRING(RS_CoursDomaineNonVide, u"DomaineCours non vide");
TS_RESOURCESTRING(RS_CoursDomainePeriodes,
                  u"DomaineCours %s non conforme aux périodes (cours %u père %u)");
TS_RESOURCESTRING(RS_CoursPeriodeQPlace, u"Cours PeriodeQ et placé ");
TS_RESOURCESTRING(RS_CoursPlaceDomaineVide, u"Cours placé avec domaine vide ");
TS_RESOURCESTRING(RS_CoursConseilInexistant, u"ConseilDeClasse inexistant");
TS_RESOURCESTRING(RS_CoursSuppressionDuCours, u"Suppression du cours %d");
TS_RESOURCESTRING(RS_CoursCoEnseignement, u"CoEnseignement");
TS_RESOURCESTRING(RS_CoursNomGroupeDuplique, u"Duplication de nom(s) de groupe précisé :");
TS_RESOURCESTRING(RS_CoursModeRepartitionNonSupprime,
                  u"Suppression du mode de répartition impossible pour le cours numéro %d");
// This string and the three after it, up to RS_CoursFilsNonPlace, also serve as fault codes:
// TVerificateurCoursPlaceDansGrille keeps their addresses and compares one of them. The texts may
// change, but the four must remain separate objects.
TS_RESOURCESTRING(RS_CoursDebutHorsGrille, u"Début cours placé hors grille");
TS_RESOURCESTRING(RS_CoursNonPlaceDansGrille, u"Cours non placé mais avec place dans la grille");
TS_RESOURCESTRING(RS_CoursFilsEtatDifferent, u"Cours fils : état différent de son père");
TS_RESOURCESTRING(RS_CoursFilsNonPlace, u"Cours fils en place NONPLACE");
TS_RESOURCESTRING(RS_CoursHistoriqueSansService, u"todo service cours historiques");
TS_RESOURCESTRING(RS_CoursReparationHorsGrille, u"Réparation cours hors grille impossible");
TS_RESOURCESTRING(RS_CoursEchecCorrection, u"Echec à la correction");
TS_RESOURCESTRING(RS_CoursNormalNonAnnulable,
                  u"Cours normal %d de substitut %d: pas annulable sur le domaine substitué");
TS_RESOURCESTRING(RS_CoursSubstitutNonPlace, u"Cours substitut non placé");
TS_RESOURCESTRING(RS_CoursSubstitutNonSupprime, u"Impossible de supprimer substitut non placé");
// The bracket opened here is closed by the code, after the brother's number.
TS_RESOURCESTRING(RS_CoursFrereMemeIdentifiant, u"Frère de même identifiant (");
TS_RESOURCESTRING(RS_CoursErreurLorsCorrection, u"Erreur lors de la correction : ");
TS_RESOURCESTRING(RS_CoursErreurCorrectionIdentifiant,
                  u"Erreur à la correction TVerificateurIdentifiantCoursFils");
TS_RESOURCESTRING(RS_CoursManqueRelationClasseMatiere,
                  u"** Manque Relation Classe Matiere Cours %d **. Manque appel à "
                  u"<TCachePoidsCours>.InvaliderCours. Pour corriger ouvrir parametres généraux!!");
TS_RESOURCESTRING(RS_CoursLigneClasseMatiere, u" Classe %d Matiere %d !!");
TS_RESOURCESTRING(RS_CoursPrecisionGroupeUnProf,
                  u"Cours à un seul prof non fils avec une précision de Groupe non issue des "
                  u"services GEP");
TS_RESOURCESTRING(RS_CoursViderNomGroupeImpossible,
                  u"Réparation cours pour vider NomGroupe impossible");

namespace verification_cours {

// Placed is judged by the state alone, never by Place: a course may be in state Pose with a Place
// off the grid, and TVerificateurCoursPlaceDansGrille exists to catch that disagreement. EnEchec
// and APoser both count as unplaced.
bool EstPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

// What the course rules share: the course, the grid.
template <class TBase>
class TRegleCours : public TBase {
 protected:
  // The cast is unchecked and rests on the declaration at the end, which ties these rules to the
  // table TXiCours. The base is a template parameter, so its members need the "this->".
  TXiCours* Table() const { return static_cast<TXiCours*>(this->FXiObj); }
  // Hands out a reference to the table's article. Code that wants to change a course takes a copy
  // first, then writes it back through ModificationArticle or a service.
  const TypeCours& Cours(uint32_t n) const { return Table()->Article(n); }
  uint32_t PlacesParJour() const { return this->FBaseSco->ParametresGrille()->GetPlacesParJour(); }
  // The number of places in a week doubles as the "no place" value, being one past the last valid
  // place. With 10 places a day and 5 days, places run from 0 to 49 and 50 means unplaced, so
  // "Place < NonPlace()" reads as "in the grid".
  uint32_t NonPlace() const { return this->FBaseSco->ParametresGrille()->GetPlacesParSemaine(); }
  // Unplaced: to be placed, off the grid, no week; the period to Q but for
  // a son or an AB course.
  void Deplacer(TypeCours& c) const {
    // Changes the record in hand and nothing else: the caller has to write it. State, place and
    // weeks change together because separate rules check that they agree; an unplaced normal
    // course with weeks left would be reported by the course weeks rule.
    c.Etat = TypeEtatCours::APoser;
    c.Place = NonPlace();
    c.DomaineCours.Vider();
    if (c.Parente != TypeParenteCours::CoursFils && c.Periode != TypeGenrePeriode::SemaineAB)
      c.Periode = TypeGenrePeriode::SemaineQ;
  }
  void Signaler(IPtr<IErreur>& AErreur, const UString& ATexte, uint32_t n) {
    AErreur = this->GenerationErreurStandard(ATexte, n);
  }
  // A course goes with its relations, cancellations and sons: through the
  // course service, never the table alone (which refuses a referenced row).
  UString SupprimerArticle(uint32_t n) override {
    // A refusal comes back as text and not as an exception, so callers such as the second attempt
    // of the son resources rule can put the result straight into their error, whichever way the
    // deletion went.
    try {
      ServiceRequis<IServiceCoursBasNiveau>(this->FBaseSco)->DoSupprimerCours(n);
      return Charger(RS_VerifSuppressionEffectuee);
    } catch (const Exception& e) {
      return Format(RS_VerifSuppressionImpossible, {e.Message()});
    }
  }
};

using TRegleModification = TRegleCours<TVerificationArticleScoCorrectionModification>;
using TRegleModificationAvecNumero =
    TRegleCours<TVerificationArticleScoCorrectionModificationAvecNumero>;
using TRegleSuppression = TRegleCours<TVerificationArticleScoCorrectionSuppression>;

// The references the course cannot go without, each set to its table's
// reserved record when it points nowhere.
class TVerificateurReferencementCorrigeableDeCours : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurReferencementCorrigeableDeCours,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    const bool LNormal = c.StatutCours == TypeStatutCours::EnseignementNormal;
    UString t;
    // Two separate questions for each field: may it be 0, and does a number other than 0 name a
    // record. A council course with subject 0 passes; the same course with subject 99 is reported
    // if no subject 99 exists. A site of 0 passes for any status.
    if ((c.NumeroMatiere == 0 && c.StatutCours != TypeStatutCours::ConseilDeClasse) ||
        !Existe(Table()->Matieres(), c.NumeroMatiere))
      t += u"NumeroMatiere ";
    if (!Existe(Table()->Sites(), c.NumeroSite)) t += u"NumeroSite ";
    if ((LNormal && c.NumeroPonderation == 0) ||
        !Existe(Table()->Ponderations(), c.NumeroPonderation))
      t += u"NumeroPonderation ";
    if ((LNormal && c.NumeroAlternance == 0) || !Existe(Table()->Alternances(), c.NumeroAlternance))
      t += u"NumeroAlternance ";
    if ((LNormal && c.NumeroModalite == 0) || !Existe(Table()->Modalites(), c.NumeroModalite))
      t += u"NumeroModalite ";
    // Faulty fields are gathered first, so one message covers the whole course. A bad subject and
    // a bad site give one error starting "NumeroMatiere NumeroSite ".
    if (!t.empty())
      Signaler(AErreur, t + Charger(RS_CoursReferencementIncorrect) + U(std::to_string(n)), n);
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    // Designe refuses 0, where Tester partly accepts it through Existe. Once a course is repaired
    // for one field, the others standing at 0 receive their table's default record as well; only
    // the site goes back to 0.
    if (!Designe(Table()->Matieres(), c.NumeroMatiere)) c.NumeroMatiere = MatiereReservee(FBaseSco);
    if (!Designe(Table()->Sites(), c.NumeroSite)) c.NumeroSite = 0;
    if (!Designe(Table()->Ponderations(), c.NumeroPonderation))
      c.NumeroPonderation = Table()->Ponderations()->NumeroPonderationParDefaut();
    if (!Designe(Table()->Alternances(), c.NumeroAlternance))
      c.NumeroAlternance = Table()->Alternances()->GetNumeroStd(OCA_Vide);
    if (!Designe(Table()->Modalites(), c.NumeroModalite))
      c.NumeroModalite = Table()->Modalites()->NumeroModaliteCG();
  }

 private:
  // 0 or a record of the table.
  static bool Existe(TXiClientServeur_* t, uint32_t n) { return n == 0 || Designe(t, n); }
  // A table that is not there counts as holding no record, so a number other than 0 is then
  // reported and replaced.
  static bool Designe(TXiClientServeur_* t, uint32_t n) {
    return n != 0 && t && t->ArticleExiste(n);
  }
};

// Parente and NumeroCoursPere as the father-son relations say; a son
// that is a father too.
class TVerificateurParenteEtCoursPereDeCours : public TRegleModificationAvecNumero {
 public:
  TS_CLASSE(TVerificateurParenteEtCoursPereDeCours,
            TVerificationArticleScoCorrectionModificationAvecNumero)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiRelationCours* r = FBaseSco->XiRelationCours();
    const TypeCours& c = Cours(n);
    // The relations table is the authority; the two fields of the course merely repeat it. A
    // course marked simple with father 0, while a relation makes it the son of course 12, is
    // reported and both fields are rewritten from that relation.
    const uint32_t LPere = PereSelonRelations(n);
    const TypeParenteCours LParente = r->ParenteDuCours(n);
    // A father left without sons is rule 6's: made an unplaced simple course.
    const bool LPereSansFils =
        c.Parente == TypeParenteCours::CoursPere && LParente == TypeParenteCours::CoursSimple;
    // The exception for a father without sons covers Parente alone: a wrong NumeroCoursPere on
    // such a course is still reported here.
    if ((c.Parente != LParente && !LPereSansFils) || c.NumeroCoursPere != LPere ||
        (LPere != 0 && r->NbFils(n) > 0))
      Signaler(AErreur, Charger(RS_CoursDesynchronisationParente), n);
  }
  bool CorrigerArticleNumero(void* AArticle, uint32_t n) override {
    TXiRelationCours* r = FBaseSco->XiRelationCours();
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    // Both fields are taken from the relations whichever one was wrong, so they cannot disagree
    // with each other afterwards. The relations themselves are not touched.
    c.Parente = r->ParenteDuCours(n);
    c.NumeroCoursPere = PereSelonRelations(n);
    return true;
  }

 private:
  // 0 for a course that is no son.
  uint32_t PereSelonRelations(uint32_t n) const {
    TXiRelationCours* r = FBaseSco->XiRelationCours();
    // Two steps that may both find nothing: the relation in which the course is the son, then its
    // record. A null record gives 0, the value NumeroCoursPere holds for a course without a
    // father.
    const TypeRelationCours* x = r->TrouverArticle(r->RelationDuFils(n));
    return x ? x->NumeroCoursPere : 0;
  }
};

// No length can be worked out for such a course, so it is deleted and not modified. The rule
// stands near the head of the list, ahead of the rules that reckon with lengths and places.
class TVerificateurDureeNulleDeCours : public TRegleSuppression {
 public:
  TS_CLASSE(TVerificateurDureeNulleDeCours, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (Cours(n).Duree == 0) Signaler(AErreur, Charger(RS_CoursDureeNulle), n);
  }
};

// A son that is not normal answers its father's state.
class TVerificateurEtatDeCoursFils : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurEtatDeCoursFils, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.Parente != TypeParenteCours::CoursFils ||
        c.StatutCours == TypeStatutCours::EnseignementNormal)
      return;
    // A son whose father does not exist is passed over: there is no state to compare with, and the
    // relations rule, which runs earlier, deals with NumeroCoursPere.
    const TypeCours* p = Table()->TrouverArticle(c.NumeroCoursPere);
    if (p && p->Etat != c.Etat) Signaler(AErreur, Charger(RS_CoursEtatFilsDifferent), n);
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    const TypeCours* p = Table()->TrouverArticle(c.NumeroCoursPere);
    if (!p) return;
    c.Etat = p->Etat;
    // When the father is placed, the son takes the state and keeps its own place and weeks. When
    // the father is unplaced, both must go too, or the son would keep a position its state denies.
    if (!EstPlace(c)) {
      c.DomaineCours.Vider();
      c.Place = NonPlace();
    }
  }
};

// A normal father without sons becomes an unplaced simple course.
class TVerificateurCoursPereSansFils : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurCoursPereSansFils, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    // The sons are counted in the relations table, not guessed from the course. The rule on
    // Parente lets this one case through so that the course arrives here still marked as a father.
    if (c.Parente == TypeParenteCours::CoursPere &&
        c.StatutCours == TypeStatutCours::EnseignementNormal &&
        FBaseSco->XiRelationCours()->NbFils(n) == 0)
      Signaler(AErreur, Charger(RS_CoursPereSansFils), n);
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    c.Parente = TypeParenteCours::CoursSimple;
    c.Place = NonPlace();
    // The state becomes EnEchec, where Deplacer would give APoser. ModeRepartitionReel is left as
    // it was: the rule on the actual mode runs later, sees a course that is no longer a father and
    // sets it to Aucun.
    c.Etat = TypeEtatCours::EnEchec;
    c.DomaineCours.Vider();
    c.ModeRepartition = TypeModeRepartition::Aucun;
    if (c.Periode != TypeGenrePeriode::SemaineAB) c.Periode = TypeGenrePeriode::SemaineQ;
  }
};

class TVerificateurNonPlaceDeCours : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurNonPlaceDeCours, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    // Sons are left out because their Place counts from their father's start;
    // TVerificateurCoursPlaceDansGrille judges them against the father instead. The state is
    // trusted here and the place follows it.
    if (c.StatutCours == TypeStatutCours::EnseignementNormal &&
        c.Parente != TypeParenteCours::CoursFils && !EstPlace(c) && c.Place != NonPlace())
      Signaler(AErreur, Charger(RS_CoursPlaceNonPlace), n);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCours*>(AArticle)->Place = NonPlace();
  }
};

class TVerificateurCoursSansRessource : public TRegleSuppression {
 public:
  TS_CLASSE(TVerificateurCoursSansRessource, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    // A father may stand without resources of its own, so only sons and simple courses are judged.
    // The repair is deletion, done through the course service by SupprimerArticle.
    if (c.StatutCours == TypeStatutCours::EnseignementNormal &&
        c.Parente != TypeParenteCours::CoursPere &&
        FBaseSco->XiRelationCoursRessource()->ListerRelationsDuCours(n).empty())
      Signaler(AErreur, Charger(RS_CoursSansRessource), n);
  }
};

// A son past its father's end, a placed course past the day's end.
class TVerificateurDepassementGrilleDeCours : public TRegleModificationAvecNumero {
 public:
  TS_CLASSE(TVerificateurDepassementGrilleDeCours,
            TVerificationArticleScoCorrectionModificationAvecNumero)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal) return;
    const uint32_t LPPJ = PlacesParJour();
    // A son's Place counts from its father's start, so its end is compared with the father's
    // length. In a father of length 4, a son at place 2 with length 3 ends at 5 and is reported;
    // with length 2 it fits exactly.
    if (c.Parente == TypeParenteCours::CoursFils) {
      const TypeCours* p = Table()->TrouverArticle(c.NumeroCoursPere);
      if (p && c.Place % LPPJ + c.Duree > p->Duree)
        Signaler(AErreur, Charger(RS_CoursFilsDebordantPere), n);
    } else if (EstPlace(c) && c.Place % LPPJ + c.Duree > LPPJ) {
      Signaler(AErreur, Charger(RS_CoursDebordantGrille), n);
    }
  }
  bool CorrigerArticleNumero(void* AArticle, uint32_t n) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    const uint32_t LPPJ = PlacesParJour();
    if (c.Parente != TypeParenteCours::CoursFils) {
      // Keeps the start and cuts the length at the end of the day. With 10 places a day, a course
      // at place 38 with length 3 starts at position 8 and ends at 11; it is left with 10 - 8 = 2.
      c.Duree = LPPJ - c.Place % LPPJ;
      return true;
    }
    const TypeCours* p = Table()->TrouverArticle(c.NumeroCoursPere);
    if (!p) return false;
    // The son starts inside its father, so shortening it is enough: at place 2 of a father of
    // length 4 it keeps 2. The strict test ensures that the new length is at least 1.
    if (c.Place < p->Duree) {
      c.Duree = p->Duree - c.Place;
      return true;
    }
    // A father as long as the day or longer is not treated here: false is returned with nothing
    // changed, neither the son nor its brothers.
    if (p->Duree >= LPPJ) return false;
    // Past its father's end: the father's sons all unplaced.
    for (uint32_t f : Table()->ListerCoursFils(c.NumeroCoursPere)) {
      // The brothers are written at once, but this son is the record in the caller's hands.
      // Writing it here as well would leave two versions of it, so it is skipped and changed
      // below.
      if (f == n) continue;
      TypeCours LFrere = Cours(f);
      Deplacer(LFrere);
      ModificationArticle(f, &LFrere);
    }
    // One place is the shortest length a course can have. Off the grid at place 50, with 10 places
    // a day, the son's position is 50 % 10 = 0, and 0 + 1 no longer passes the end of a father
    // that has a length.
    c.Duree = 1;
    Deplacer(c);
    return true;
  }
};

// The first flag of InfosCours belongs to fathers.
class TVerificateurChampsDeCoursFilsOuSimple : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurChampsDeCoursFilsOuSimple, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    // Simple courses and sons are treated alike; a father may carry the flag or not. The
    // correction removes this one flag and leaves the others in the set.
    if (c.Parente != TypeParenteCours::CoursPere && c.InfosCours.Contient(0))
      Signaler(AErreur, Charger(RS_CoursInfosCoursFilsOuSimple), n);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCours*>(AArticle)->InfosCours.Exclure(0);
  }
};

// A father has an actual distribution mode, no other course has one.
class TVerificateurModeRepartitionReelDeCours : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurModeRepartitionReelDeCours, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    // Two yes-or-no answers that must differ, so equality is the fault. A father with mode Aucun
    // gives true and true, a fault; a simple course with Aucun gives false and true, correct; a
    // simple course with another mode gives false and false, a fault.
    if ((c.Parente == TypeParenteCours::CoursPere) ==
        (c.ModeRepartitionReel == TypeModeRepartition::Aucun))
      Signaler(AErreur, Charger(RS_CoursModeRepartitionReel), n);
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    // A father gets Personnalise because its true mode cannot be told from the course alone. The
    // co-teaching mark is cleared in both cases, father or not, whenever this correction runs.
    c.ModeRepartitionReel = c.Parente == TypeParenteCours::CoursPere
                                ? TypeModeRepartition::Personnalise
                                : TypeModeRepartition::Aucun;
    c.CoEnseignement = false;
  }
};

// No precise group name twice among a course's relations. The names go;
// a father whose sons then run at once in one half of the fortnight loses
// its distribution mode (back to the custom one a father keeps, so that
// the actual-mode rule stays content).
class TVerificateurNomDeGroupePreciseDeCours : public TRegleCours<TVerificationArticleSco> {
 public:
  TS_CLASSE(TVerificateurNomDeGroupePreciseDeCours, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiRelationCoursRessource* r = FBaseSco->XiRelationCoursRessource();
    // Fills FRelationsDupliquees, which Corriger then reads. Corriger searches for no duplicates
    // itself, so Tester must have run on the same course just before it.
    if (!r->DoublonsNomGroupe(n, FRelationsDupliquees)) return;
    std::vector<UString> LNoms;
    for (uint32_t x : FRelationsDupliquees) {
      const UString& LNom = r->Article(x).NomGroupe;
      // Several relations share one name, and the message should quote it once. Three relations
      // named G1 and two named G2 give "G1" and "G2", in the order they are first met.
      if (std::find(LNoms.begin(), LNoms.end(), LNom) == LNoms.end()) LNoms.push_back(LNom);
    }
    UString t = Charger(RS_CoursNomGroupeDuplique);
    for (const UString& LNom : LNoms) t += u" \"" + LNom + u"\"";
    Signaler(AErreur, t, n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // Set before the work starts, so they hold whether the changes below succeed or not: the
    // repair is tried once.
    AOptions.Continuer = false;
    AOptions.SetInterrompu(true);
    std::vector<UString> LTextes;
    TXiRelationCoursRessource* r = FBaseSco->XiRelationCoursRessource();
    for (uint32_t x : FRelationsDupliquees) {
      if (!r->ArticleExiste(x)) continue;
      // One try for each relation: a refusal is noted as a line of text and the next relation is
      // still handled.
      try {
        // The alternation must name a record when it is not among the
        // precisions changed: the relation's own.
        ServiceRequis<IServiceRessourceCoursDirect>(FBaseSco)->ModifierPrecisionDeRelation(
            x, TypePrecisionsRelation{cccNomGroupeRelation}, 0, r->Article(x).NumeroAlternance, 0,
            UString());
        LTextes.push_back(Charger(RS_VerifModificationEffectuee));
      } catch (const Exception& e) {
        LTextes.push_back(Format(RS_VerifModificationImpossible, {e.Message()}));
      }
    }
    // Comes after the names are cleared, since the mode is judged on the course as it stands
    // without them.
    if (!SansMode(n))
      LTextes.push_back(Format(Charger(RS_CoursModeRepartitionNonSupprime), {int64_t(n)}));
    UString t;
    for (const UString& x : LTextes) t += (t.empty() ? u"" : u"\r\n") + x;
    AErreur = Nouveau<TErreur>(t);
  }

  // The link between Tester and Corriger: the relations whose group name appears more than once,
  // for the course tested last.
  TypeEnsembleCardinal FRelationsDupliquees;

 private:
  // False when the mode had to go and the course service refused it.
  bool SansMode(uint32_t n) {
    // A copy, not a reference, because the services called below change this very course.
    const TypeCours c = Cours(n);
    // True here means there was nothing to remove: the course is no father, its mode is already
    // Personnalise or Aucun, or its sons do not run at the same time.
    if (c.Parente != TypeParenteCours::CoursPere ||
        c.ModeRepartitionReel == TypeModeRepartition::Personnalise ||
        c.ModeRepartitionReel == TypeModeRepartition::Aucun || !FilsEnsemble(n))
      return true;
    try {
      // A father in state EnEchec or Impose is first brought to APoser through the correction
      // service, and only then is the mode change asked for. The change counts as done if the
      // service returns an empty answer.
      if (c.Etat == TypeEtatCours::EnEchec || c.Etat == TypeEtatCours::Impose) {
        TypeCours x = c;
        x.Etat = TypeEtatCours::APoser;
        ServiceRequis<IServiceCorrectionCoursDirect>(FBaseSco)->DoModifierCours_Corr(n, x);
      }
      return ServiceRequis<IServiceCours>(FBaseSco)
          ->ModifierModeRepartitionReelCours(n, TypeModeRepartition::Personnalise)
          .EstVide();
    } catch (const Exception&) {
      return false;
    }
  }
  // Two placed sons covering a common place in a common half of the
  // fortnight.
  bool FilsEnsemble(uint32_t APere) const {
    const std::vector<uint32_t> LFils = Table()->ListerCoursFils(APere);
    for (size_t i = 0; i < LFils.size(); ++i) {
      const TypeCours& a = Cours(LFils[i]);
      if (a.Place >= NonPlace()) continue;
      // Starting at i + 1 compares each pair once and never a son with itself. Sons off the grid
      // are left out on both sides, since the place they carry is not a real one.
      for (size_t j = i + 1; j < LFils.size(); ++j) {
        const TypeCours& b = Cours(LFils[j]);
        // Each course gives two bits, one for each half. Week A gives 1 and week B gives 2, so 1 &
        // 2 = 0 and the two can share a place; any other period gives 3 and meets both.
        if (b.Place >= NonPlace() || (Moities(a) & Moities(b)) == 0) continue;
        // Each son covers its start but not its end, so neighbours do not overlap. Places 0 and 2
        // with lengths 2 and 1 pass, since 2 < 2 is false; places 0 and 1 with length 2 overlap on
        // place 1.
        if (a.Place < b.Place + b.Duree && b.Place < a.Place + a.Duree) return true;
      }
    }
    return false;
  }
  // Bit 1 the fortnight's first half, bit 2 its second.
  static int Moities(const TypeCours& c) {
    if (c.Periode == TypeGenrePeriode::SemaineA) return 1;
    if (c.Periode == TypeGenrePeriode::SemaineB) return 2;
    return 3;
  }
};

class TVerificateurDureeDeCoursTropGrande : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurDureeDeCoursTropGrande, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    // For unplaced courses there is no start to reckon from, so the full day is the limit. Placed
    // courses are left to the next rule, which also takes their start into account.
    if (c.StatutCours == TypeStatutCours::EnseignementNormal && !EstPlace(c) &&
        c.Duree > PlacesParJour())
      Signaler(AErreur, Charger(RS_CoursDureeTropGrande), n);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCours*>(AArticle)->Duree = PlacesParJour();
  }
};

// A placed course ends with its day.
class TVerificateurFinDeCoursHorsGrille : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurFinDeCoursHorsGrille, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.StatutCours == TypeStatutCours::ConseilDeClasse || !EstPlace(c)) return;
    // With 12 places a day, a course whose real place is 34 starts at position 10; with length 4
    // it ends at 14 and is cut to 12 - 10 = 2.
    if (Creneau(c) + c.Duree > PlacesParJour())
      Signaler(AErreur, Format(Charger(RS_CoursFinHorsGrille), {int64_t(n)}), n);
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    const uint32_t LCreneau = Creneau(c);
    if (LCreneau < PlacesParJour()) c.Duree = PlacesParJour() - LCreneau;
  }

 private:
  // Sons are tested by this rule too, and their Place counts from their father's start. The
  // position in the day therefore comes from PlaceReelle and not straight from Place.
  uint32_t Creneau(const TypeCours& c) const { return Table()->PlaceReelle(c) % PlacesParJour(); }
};

class TVerificateurVerrouJauneSurCoursPlace : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurVerrouJauneSurCoursPlace, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    // Deplacer leaves this lock as it finds it, so a course unplaced by an earlier rule may still
    // carry one. Standing after those rules in the list lets this one clear such leftovers in the
    // same run.
    if (c.VerrouJaune && !EstPlace(c)) Signaler(AErreur, Charger(RS_CoursVerrouJauneNonPlace), n);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCours*>(AArticle)->VerrouJaune = false;
  }
};

// An empty week choice gets both weeks of the fortnight: the first two
// values of the choice's type, never elements of the empty set itself.
class TVerificateurChoixSemaineNonVideDeCours : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurChoixSemaineNonVideDeCours, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.StatutCours == TypeStatutCours::EnseignementNormal && c.ChoixSemaine.EstVide())
      Signaler(AErreur, Charger(RS_CoursChoixSemaineVide), n);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCours*>(AArticle)->ChoixSemaine = {TypeSemaineFrequence::S1,
                                                       TypeSemaineFrequence::S2};
  }
};

// The statuses 2 to 4: replacement, cancellation, standby.
bool EstSubstitut(const TypeCours& c) {
  return c.StatutCours == TypeStatutCours::EnseignementRemplacement ||
         c.StatutCours == TypeStatutCours::EnseignementAnnule ||
         c.StatutCours == TypeStatutCours::EnseignementPermanence;
}
bool EstSubstitutOuHistorique(const TypeCours& c) {
  return EstSubstitut(c) || c.StatutCours == TypeStatutCours::EnseignementHistorique;
}

// The full mask is the neutral value for intersections: combining it with another set of weeks
// gives back that other set.
TypeDomaine TousDomaines() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// The weeks of the calendar's periods (of every period for calendar 0);
// every week while the base has no period at all.
TypeDomaine SemainesDuCalendrier(TBaseXiSco* b, uint32_t ACalendrier) {
  // Without this case a base with no period would give an empty set, and the intersection in the
  // weeks rules would strip the normal courses of their weeks.
  if (b->XiPeriodeCalendrier()->NbArticles() == 0) return TousDomaines();
  TypeDomaine d;
  b->RequetesDomaines()->DomainePeriodesRecouvrantes(TousDomaines(), ACalendrier, d);
  return d;
}

TypeDomaine SemainesAnnee(TBaseXiSco* b) {
  return b->ParametresAnnee()->GetDomaineAnneeScolaire();
}

TypeDomaine DomaineFrequenceDePeriode(TBaseXiSco* b, TypeGenrePeriode APeriode) {
  // Only the periods A and B narrow the weeks. The others, Q and AB included, fall to the default
  // and take the frequency H.
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return b->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
    case TypeGenrePeriode::SemaineB:
      return b->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ2);
    default:
      return b->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::H);
  }
}

// A normal course's calendar exists (0 allowed while there is none); any
// other course's is 0 or exists.
class TVerificateurNumeroCalendrierDeCours : public TRegleModificationAvecNumero {
 public:
  TS_CLASSE(TVerificateurNumeroCalendrierDeCours,
            TVerificationArticleScoCorrectionModificationAvecNumero)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    TXiCalendrier* k = FBaseSco->XiCalendrier();
    const bool LExiste = c.NumeroCalendrier != 0 && k->ArticleExiste(c.NumeroCalendrier);
    // The two kinds of course treat 0 differently. A normal course with calendar 0 is a fault as
    // soon as one calendar exists; a substitute with 0 is correct. A number that names no calendar
    // is a fault for both, even when the table is empty.
    const bool LFaute = c.StatutCours == TypeStatutCours::EnseignementNormal
                            ? !LExiste && !(c.NumeroCalendrier == 0 && !k->ExisteCalendrier())
                            : !LExiste && c.NumeroCalendrier != 0;
    if (LFaute) Signaler(AErreur, Charger(RS_CoursNumeroCalendrier), n);
  }
  bool CorrigerArticleNumero(void* AArticle, uint32_t n) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    TXiCalendrier* k = FBaseSco->XiCalendrier();
    // Positions are counted from 1, so the last one is NbArticles itself. The first calendar that
    // the course's weeks agree with is taken, which makes the order of the table decide between
    // several.
    for (int32_t i = 1; i <= k->NbArticles(); ++i) {
      const uint32_t LCalendrier = k->GetNumeroALaPosition(uint32_t(i));
      if (LCalendrier != 0 &&
          FBaseSco->RequetesCours()->DomainesConformesAuCalendrier(n, LCalendrier)) {
        c.NumeroCalendrier = LCalendrier;
        return true;
      }
    }
    // When no calendar agrees, the first one is used. This rule runs ahead of the weeks rules
    // because they cut the course's weeks to those of the calendar chosen here.
    c.NumeroCalendrier = k->GetPremierCalendrier();
    return true;
  }
};

// A normal son's resources are its father's (a class part counts when its
// father holds the class). The first correction takes each missing one
// into the father, or replaces it by the father's class or part of it;
// the son, placed, is first unplaced.
class TVerificateurRessourcesDeCoursFils : public TRegleCours<TVerificationArticleSco> {
 public:
  TS_CLASSE(TVerificateurRessourcesDeCoursFils, TVerificationArticleSco)
  using TGenreNumero = std::pair<TypeGenreRessource, uint32_t>;

  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Emptied before the early returns, so that Corriger cannot find resources left over from the
    // course tested before.
    FGenreNumeroErreurs.clear();
    const TypeCours& c = Cours(n);
    if (c.Parente != TypeParenteCours::CoursFils ||
        c.StatutCours != TypeStatutCours::EnseignementNormal ||
        !Table()->ArticleExiste(c.NumeroCoursPere))
      return;
    const std::set<TGenreNumero> LPere = Ressources(c.NumeroCoursPere);
    for (const TGenreNumero& r : Ressources(n)) {
      if (LPere.contains(r)) continue;
      // Holding the class covers its parts, but not the reverse: a son with class 5 is reported if
      // the father has merely a part of class 5.
      if (r.first == TypeGenreRessource::PartieDivision &&
          LPere.contains({TypeGenreRessource::Classe, ClasseDePartie(r.second)}))
        continue;
      FGenreNumeroErreurs.insert(r);
    }
    if (!FGenreNumeroErreurs.empty()) Signaler(AErreur, Charger(RS_CoursFilsRessourcesHorsPere), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The second attempt gives the repair up and deletes the son. The first one sets Continuer to
    // true so that the rule can come back and see whether its repair held.
    if (AOptions.NbCorrections > 1) {
      AErreur = Nouveau<TErreur>(SupprimerArticle(n));
      AOptions.SetInterrompu(true);
      return;
    }
    AOptions.Continuer = true;
    try {
      IPtr<IServiceCorrectionCoursDirect> s =
          ServiceRequis<IServiceCorrectionCoursDirect>(FBaseSco);
      TypeCours c = Cours(n);
      const uint32_t LPere = c.NumeroCoursPere;
      // Done before the resources change, so that the son does not stand in the grid with
      // resources its father lacks.
      if (EstPlace(c)) {
        Deplacer(c);
        ModificationArticle(n, &c);
      }
      TXiRelationCoursRessource* t = FBaseSco->XiRelationCoursRessource();
      for (const TGenreNumero& r : FGenreNumeroErreurs) {
        // The father's resources are read again for each missing one, so those added in an earlier
        // turn of this loop are seen.
        const std::optional<TGenreNumero> LLie = LieDansPere(LPere, r);
        for (uint32_t x : t->ListerRelationsDuCours(n)) {
          TypeRelationCoursRessource y = t->Article(x);
          // The set holds kinds and numbers, not relations, so the son's relation has to be found
          // again. One match is enough, hence the break at the end.
          if (y.GenreRessource != r.first || y.NumeroRessource != r.second) continue;
          if (LLie) {
            // A close resource exists in the father: the son's relation is turned towards it and
            // the father stays as it is.
            y.GenreRessource = LLie->first;
            y.NumeroRessource = LLie->second;
            s->DoModifierRelationCoursRessource_Corr(x, y);
          } else {
            // Nothing close in the father: a copy of the son's relation is created for the father.
            // Ident 0 marks a new record, so the son's own relation is not replaced and stays in
            // place.
            y.Ident = 0;
            y.NumeroCours = LPere;
            ServiceRequis<IServiceCoursBasNiveau>(FBaseSco)->DoCreerRelationCoursRessource(y);
          }
          break;
        }
      }
    } catch (const Exception& e) {
      AErreur =
          Nouveau<TErreur>(Charger(RS_CoursErreurCorrectionRessourcesFils) + u" : " + e.Message());
    }
  }

  // Filled by Tester and used up by Corriger. As a set it holds a resource once, even if several
  // relations of the son name it.
  std::set<TGenreNumero> FGenreNumeroErreurs;

 private:
  std::set<TGenreNumero> Ressources(uint32_t ACours) const {
    TXiRelationCoursRessource* r = FBaseSco->XiRelationCoursRessource();
    std::set<TGenreNumero> s;
    for (uint32_t x : r->ListerRelationsDuCours(ACours))
      s.emplace(r->Article(x).GenreRessource, r->Article(x).NumeroRessource);
    return s;
  }
  uint32_t ClasseDePartie(uint32_t APartie) const {
    const TypePartieDeClasse* p = FBaseSco->XiPartieDeClasse()->TrouverArticle(APartie);
    // An unknown part gives class 0, which matches a real class of the father in neither of the
    // two uses of this result.
    return p ? p->NumeroClasse : 0;
  }
  // The father's class of a part, or the father's first part of a class.
  std::optional<TGenreNumero> LieDansPere(uint32_t APere, const TGenreNumero& r) const {
    const std::set<TGenreNumero> LPere = Ressources(APere);
    if (r.first == TypeGenreRessource::PartieDivision) {
      const TGenreNumero k{TypeGenreRessource::Classe, ClasseDePartie(r.second)};
      // Tester already accepts a part whose class the father holds, so this case serves when the
      // class reached the father during the same correction.
      if (LPere.contains(k)) return k;
    } else if (r.first == TypeGenreRessource::Classe) {
      // The set is sorted by kind and then by number, so "first" means the lowest number. For
      // class 5 and a father holding its parts 12 and 9, part 9 is chosen.
      for (const TGenreNumero& x : LPere)
        if (x.first == TypeGenreRessource::PartieDivision && ClasseDePartie(x.second) == r.second)
          return x;
    }
    return std::nullopt;
  }
};

// A normal course's potential weeks within its calendar; a substitute's or
// historic course's within the year.
class TVerificateurDomainePotentielDeCours : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurDomainePotentielDeCours, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    const std::u16string LNumero = U(std::to_string(n));
    if (c.StatutCours == TypeStatutCours::EnseignementNormal) {
      // The weeks are compared with their own intersection with the allowed ones: they are equal
      // exactly when none lies outside. Weeks 1, 2 and 40 against a calendar of weeks 1 to 35 give
      // 1 and 2, so the course is reported and week 40 removed.
      if (c.DomainePotentiel != Attendu(c))
        Signaler(AErreur, Charger(RS_CoursPotentielNormal) + LNumero, n);
    } else if (EstSubstitutOuHistorique(c) && c.DomainePotentiel != Attendu(c)) {
      Signaler(AErreur, Charger(RS_CoursPotentielSubstitut) + LNumero, n);
    }
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    c.DomainePotentiel = Attendu(c);
  }

 private:
  TypeDomaine Attendu(const TypeCours& c) const {
    // The product is an intersection, so the correction can remove weeks but not add one. It may
    // leave the course with none at all.
    if (c.StatutCours == TypeStatutCours::EnseignementNormal)
      return c.DomainePotentiel * SemainesDuCalendrier(FBaseSco, c.NumeroCalendrier);
    return c.DomainePotentiel * SemainesAnnee(FBaseSco);
  }
};

// A substitute's weeks are its potential ones; an unplaced normal course
// has none; a placed one those of its calendar and of its period's
// frequency.
class TVerificateurDomaineCoursDeCours : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurDomaineCoursDeCours, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    // Must run after the rule on potential weeks, since the course's weeks are worked out from
    // them here. A council course falls in neither branch and is not checked.
    if (EstSubstitutOuHistorique(c)) {
      if (c.DomaineCours != c.DomainePotentiel)
        Signaler(AErreur,
                 Format(Charger(RS_CoursDomaineSubstitut),
                        {c.DomaineCours.ToString(), c.DomainePotentiel.ToString(), int64_t(n)}),
                 n);
    } else if (c.StatutCours == TypeStatutCours::EnseignementNormal) {
      if (!EstPlace(c)) {
        if (!c.DomaineCours.EstVide()) Signaler(AErreur, Charger(RS_CoursDomaineNonVide), n);
      } else if (c.DomaineCours != Attendu(c)) {
        Signaler(AErreur,
                 Format(Charger(RS_CoursDomainePeriodes),
                        {c.DomaineCours.ToString(), int64_t(n), int64_t(c.NumeroCoursPere)}),
                 n);
      }
    }
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    // Tester compares a substitute with its potential weeks alone, while the repair also cuts them
    // to the year. Both agree once the previous rule has brought the potential weeks within the
    // year.
    if (EstSubstitutOuHistorique(c))
      c.DomaineCours = c.DomainePotentiel * SemainesAnnee(FBaseSco);
    else if (!EstPlace(c))
      c.DomaineCours.Vider();
    else
      c.DomaineCours = Attendu(c);
  }

 private:
  TypeDomaine Attendu(const TypeCours& c) const {
    // Three sets are intersected. With potential weeks 1 to 10, a calendar of weeks 1 to 8 and a
    // frequency giving the odd weeks, a placed course must have 1, 3, 5 and 7.
    return c.DomainePotentiel * SemainesDuCalendrier(FBaseSco, c.NumeroCalendrier) *
           DomaineFrequenceDePeriode(FBaseSco, c.Periode);
  }
};

// A placed normal course whose potential weeks leave the year: of period Q,
// or without weeks, it is unplaced (a father with its sons).
class TVerificateurPeriodeEtDomaineDeCoursPlace : public TRegleModificationAvecNumero {
 public:
  TS_CLASSE(TVerificateurPeriodeEtDomaineDeCoursPlace,
            TVerificationArticleScoCorrectionModificationAvecNumero)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    // The comparison of weeks asks whether one set lies inside the other. A course whose potential
    // weeks all fall in the year leaves here, so neither message below can reach it.
    if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
        c.Parente == TypeParenteCours::CoursFils || !EstPlace(c) ||
        c.DomainePotentiel <= SemainesAnnee(FBaseSco))
      return;
    const std::u16string LNumero = U(std::to_string(n));
    // One message at most: the period is looked at first, and the weeks only for a course of
    // another period. A course with weeks outside the year that fits neither case is not reported.
    if (c.Periode == TypeGenrePeriode::SemaineQ)
      Signaler(AErreur, Charger(RS_CoursPeriodeQPlace) + LNumero, n);
    else if (c.DomaineCours.EstVide())
      Signaler(AErreur, Charger(RS_CoursPlaceDomaineVide) + LNumero, n);
  }
  bool CorrigerArticleNumero(void* AArticle, uint32_t n) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    if (c.Parente == TypeParenteCours::CoursPere) {
      // The sons are written one by one here, while the father is changed in the record handed in.
      // Sons keep their period, because Deplacer touches it only for other courses.
      for (uint32_t f : Table()->ListerCoursFils(n)) {
        TypeCours LFils = Cours(f);
        Deplacer(LFils);
        ModificationArticle(f, &LFils);
      }
    }
    Deplacer(c);
    return true;
  }
};

// A council course belongs to a class council.
class TVerificateurConseilDeCours : public TRegleCours<TVerificationArticleSco> {
 public:
  TS_CLASSE(TVerificateurConseilDeCours, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (Cours(n).StatutCours == TypeStatutCours::ConseilDeClasse &&
        FBaseSco->XiConseilDeClasse()->ChercherParCours(n) == 0)
      Signaler(AErreur, Charger(RS_CoursConseilInexistant), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    try {
      // Deletion is the repair at the first attempt. The interruption is set once the course is
      // gone, as there is nothing left to check; after a refusal the course stays and the
      // service's message is shown.
      ServiceRequis<IServiceCoursBasNiveau>(FBaseSco)->DoSupprimerCours(n);
      AErreur = Nouveau<TErreur>(Format(Charger(RS_CoursSuppressionDuCours), {int64_t(n)}));
      AOptions.SetInterrompu(true);
    } catch (const Exception& e) {
      AErreur = Nouveau<TErreur>(e.Message());
      AOptions.Continuer = false;
    }
  }
};

// Co-teaching only where the course can be co-taught over its weeks.
class TVerificateurCoenseignementDeCours : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurCoenseignementDeCours, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.CoEnseignement &&
        !FBaseSco->RequetesCours()->EstCoEnseignementPossible(n, c.DomainePotentiel))
      Signaler(AErreur, Charger(RS_CoursCoEnseignement), n);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCours*>(AArticle)->CoEnseignement = false;
  }
};

// Placed courses start in the grid, unplaced ones off it; a son sits inside
// its placed father in its father's state. A son its father's unplacing
// left off the grid is no fault: only a placed father's son must have a
// place.
class TVerificateurCoursPlaceDansGrille : public TRegleCours<TVerificationArticleSco> {
 public:
  TS_CLASSE(TVerificateurCoursPlaceDansGrille, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FFaute = Faute(Cours(n));
    if (FFaute) Signaler(AErreur, Charger(*FFaute), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // A second attempt means that the first repair did not hold. Unlike the rule on a son's
    // resources, this one stops there and keeps the course.
    if (AOptions.NbCorrections > 1) {
      AErreur = Nouveau<TErreur>(Charger(RS_CoursEchecCorrection));
      AOptions.Continuer = false;
      return;
    }
    const TypeCours c = Cours(n);
    try {
      // Thrown to reach the shared catch below. That catch replaces the text with the general
      // "repair impossible" message, so this one is not shown.
      if (c.StatutCours == TypeStatutCours::EnseignementHistorique)
        throw Exception(Charger(RS_CoursHistoriqueSansService));
      if (EstSubstitut(c)) {
        // A substitute is not unplaced like a normal course: its whole set of weeks is taken away
        // from it through the substitute service.
        ServiceRequis<IServiceSubstitut>(FBaseSco)->EnleverDomaineSubstitutMemeVerrouille(
            n, c.DomaineCours, 0);
      } else if (c.Parente == TypeParenteCours::CoursFils) {
        // The work is done on the father. If the son's state alone is wrong, its number is passed
        // and it alone is changed; for a son off the grid under a placed father, 0 is passed and
        // the father is unplaced with its sons.
        Reparer(c.NumeroCoursPere, FFaute == &RS_CoursFilsEtatDifferent ? n : 0);
      } else {
        Reparer(n, 0);
      }
      AErreur = Nouveau<TErreur>(Charger(RS_VerifModificationEffectuee));
      AOptions.Continuer = true;
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Charger(RS_CoursReparationHorsGrille));
      AOptions.Continuer = false;
    }
  }

 private:
  const TChaineRessource* Faute(const TypeCours& c) const {
    if (c.StatutCours == TypeStatutCours::ConseilDeClasse) return nullptr;
    const bool LDansGrille = c.Place < NonPlace();
    // For a course that is no son, state and place must tell the same story. State Pose at place
    // 50 in a grid of 50 is the first fault; state APoser at place 12 is the second.
    if (c.Parente != TypeParenteCours::CoursFils) {
      if (EstPlace(c) && !LDansGrille) return &RS_CoursDebutHorsGrille;
      if (!EstPlace(c) && LDansGrille) return &RS_CoursNonPlaceDansGrille;
      return nullptr;
    }
    const TypeCours* p = Table()->TrouverArticle(c.NumeroCoursPere);
    if (!p) return nullptr;
    // A son in the grid must share its father's state. Off the grid, the state is not compared: it
    // is a fault only while the father is placed. A son whose father cannot be found raises
    // nothing.
    if (LDansGrille && c.Etat != p->Etat) return &RS_CoursFilsEtatDifferent;
    if (!LDansGrille && EstPlace(*p)) return &RS_CoursFilsNonPlace;
    return nullptr;
  }
  // A son in its father's state (ASeulFils), or the course unplaced with
  // its sons, through the course service.
  void Reparer(uint32_t ACours, uint32_t ASeulFils) {
    IPtr<IServiceCorrectionCoursDirect> s = ServiceRequis<IServiceCorrectionCoursDirect>(FBaseSco);
    if (ASeulFils != 0) {
      // The son keeps its place and weeks: only the state is copied from the father.
      TypeCours f = Cours(ASeulFils);
      f.Etat = Cours(ACours).Etat;
      s->DoModifierCours_Corr(ASeulFils, f);
      return;
    }
    // The sons go first and the course itself last. Each is copied before the change, then written
    // through the service, so an exception halfway leaves the earlier ones already written.
    for (uint32_t f : Table()->ListerCoursFils(ACours)) {
      TypeCours LFils = Cours(f);
      Deplacer(LFils);
      s->DoModifierCours_Corr(f, LFils);
    }
    TypeCours c = Cours(ACours);
    Deplacer(c);
    s->DoModifierCours_Corr(ACours, c);
  }

  // The fault found by Tester, or null. Corriger relies on it to choose between repairing one son
  // and unplacing the whole family.
  const TChaineRessource* FFaute = nullptr;
};

// Each normal course a substitute stands for can be cancelled over the
// substituted weeks.
class TVerificateurCoursNormalDeCoursSubstitut : public TRegleSuppression {
 public:
  TS_CLASSE(TVerificateurCoursNormalDeCoursSubstitut, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!EstSubstitut(Cours(n))) return;
    TXiRelationCoursSubstitut* s = FBaseSco->XiRelationCoursSubstitut();
    // Each relation carries its own normal course and its own weeks, and is judged by itself. The
    // first one that fails is reported and the rest are not looked at, because one is enough to
    // have the substitute deleted.
    for (uint32_t x : s->ListerRelationsDuCoursSubstitut(n)) {
      const TypeRelationCoursSubstitut& r = s->Article(x);
      if (CoursAnnulableSurDomaine(FBaseSco, r.NumeroCoursNormal, r.Domaine)) continue;
      Signaler(
          AErreur,
          Format(Charger(RS_CoursNormalNonAnnulable), {int64_t(r.NumeroCoursNormal), int64_t(n)}),
          n);
      return;
    }
  }
};

// A substitute lives only placed (temporary ones aside).
class TVerificateurEtatDeCoursSubstitut : public TRegleCours<TVerificationArticleSco> {
 public:
  TS_CLASSE(TVerificateurEtatDeCoursSubstitut, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    // A substitute has no waiting state, so an unplaced one is removed and not repaired. Temporary
    // numbers are let through, whatever their state.
    if (EstSubstitut(c) && !EstPlace(c) && !EstIdentTemporaire(n))
      Signaler(AErreur, Charger(RS_CoursSubstitutNonPlace), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    if (AOptions.NbCorrections > 1) {
      AErreur = Nouveau<TErreur>(Charger(RS_CoursEchecCorrection));
      AOptions.Continuer = false;
      return;
    }
    try {
      ServiceRequis<IServiceCoursBasNiveau>(FBaseSco)->DoSupprimerCours(n);
      AErreur = Nouveau<TErreur>(Charger(RS_VerifSuppressionEffectuee));
      AOptions.SetInterrompu(true);
    } catch (const Exception&) {
      // Continuer is left as it came in after a refusal. If the rule comes back, the count of
      // corrections above ends it.
      AErreur = Nouveau<TErreur>(Charger(RS_CoursSubstitutNonSupprime));
    }
  }
};

// Two sons of one father under one identifier and calendar are the two
// weeks of a fortnight with the same resources, or a fault.
class TVerificateurIdentifiantCoursFils : public TRegleCours<TVerificationArticleSco> {
 public:
  TS_CLASSE(TVerificateurIdentifiantCoursFils, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    // Identifier 0 means "none", so several sons may share it without a fault.
    if (c.Parente != TypeParenteCours::CoursFils || c.IdentifiantCours == 0) return;
    for (uint32_t f : Table()->ListerCoursFils(c.NumeroCoursPere)) {
      if (f == n) continue;
      const TypeCours& x = Cours(f);
      if (x.IdentifiantCours != c.IdentifiantCours || x.NumeroCalendrier != c.NumeroCalendrier)
        continue;
      // The one accepted pair: the same lesson split over the fortnight. A son of week A and a son
      // of week B with teacher 4 and class 5 may share an identifier; two sons of week A may not,
      // nor may the pair if their resources differ.
      if (QuinzaineComplementaire(c, x) && Ressources(n) == Ressources(f)) continue;
      Signaler(AErreur, Charger(RS_CoursFrereMemeIdentifiant) + U(std::to_string(f)) + u")", n);
      return;
    }
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AOptions.Continuer = false;
    AOptions.SetInterrompu(true);
    TypeCours c = Cours(n);
    // Only the tested son loses its identifier. Its brother keeps it, and is no longer in conflict
    // with this son when its own turn comes.
    c.IdentifiantCours = 0;
    try {
      ServiceRequis<IServiceCorrectionCoursDirect>(FBaseSco)->DoModifierCours_Corr(n, c);
      AErreur = Nouveau<TErreur>(Charger(RS_VerifModificationEffectuee));
    } catch (const Exception& e) {
      AErreur = Nouveau<TErreur>(Charger(RS_CoursErreurLorsCorrection) + e.Message() + u"\r\n" +
                                 Charger(RS_CoursErreurCorrectionIdentifiant));
    }
  }

 private:
  // Tried both ways round because the tested son may be either half. Period AB or Q forms no pair
  // with anything.
  static bool QuinzaineComplementaire(const TypeCours& a, const TypeCours& b) {
    return (a.Periode == TypeGenrePeriode::SemaineA && b.Periode == TypeGenrePeriode::SemaineB) ||
           (a.Periode == TypeGenrePeriode::SemaineB && b.Periode == TypeGenrePeriode::SemaineA);
  }
  std::set<std::pair<TypeGenreRessource, uint32_t>> Ressources(uint32_t ACours) const {
    TXiRelationCoursRessource* r = FBaseSco->XiRelationCoursRessource();
    std::set<std::pair<TypeGenreRessource, uint32_t>> s;
    for (uint32_t x : r->ListerRelationsDuCours(ACours))
      s.emplace(r->Article(x).GenreRessource, r->Article(x).NumeroRessource);
    // As sets of kind and number, two lists of relations compare equal whatever their order, and a
    // resource listed twice counts once.
    return s;
  }
};

// Report only: each subject a class of the course gets from it has a
// class-subject relation.
class TVerificateurRelationClasseMatiereManquante : public TRegleCours<TVerificationArticleSco> {
 public:
  TS_CLASSE(TVerificateurRelationClasseMatiereManquante, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (Cours(n).StatutCours != TypeStatutCours::EnseignementNormal || EstIdentTemporaire(n))
      return;
    TXiRelationCoursRessource* r = FBaseSco->XiRelationCoursRessource();
    // A part counts as its class, and the set keeps that class once: a course with class 5 and two
    // parts of it is examined for class 5 alone.
    std::set<uint32_t> LClasses;
    for (uint32_t x : r->ListerRelationsDuCours(n)) {
      const TypeRelationCoursRessource& y = r->Article(x);
      if (y.GenreRessource == TypeGenreRessource::Classe) {
        LClasses.insert(y.NumeroRessource);
      } else if (y.GenreRessource == TypeGenreRessource::PartieDivision) {
        if (const TypePartieDeClasse* p =
                FBaseSco->XiPartieDeClasse()->TrouverArticle(y.NumeroRessource))
          LClasses.insert(p->NumeroClasse);
      }
    }
    const uint32_t LReservee = MatiereReservee(FBaseSco);
    UString LLignes;
    for (uint32_t k : LClasses) {
      std::vector<uint32_t> LMatieres;
      // Asked over the full set of weeks, so that a subject taught in part of the year is not
      // missed.
      FBaseSco->RequetesCoursDeRessource()->MatieresDeCoursPourRessource(
          TypeDateEffet{}, n, TypeGenreRessource::Classe, k, true, TousDomaines(), LMatieres);
      // Sorted before the erase because unique drops equal neighbours only. Without this, a
      // subject returned twice would print the same line twice.
      std::sort(LMatieres.begin(), LMatieres.end());
      LMatieres.erase(std::unique(LMatieres.begin(), LMatieres.end()), LMatieres.end());
      for (uint32_t m : LMatieres) {
        // Subject 0 and the reserved subject need no relation. The reserved one is what the first
        // rule gives to a course whose subject was not valid.
        if (m == 0 || m == LReservee ||
            FBaseSco->XiRelationClasseMatiere()->ChercherRelation(k, m) != 0)
          continue;
        LLignes += u"\r\n" + Format(Charger(RS_CoursLigneClasseMatiere), {int64_t(k), int64_t(m)});
      }
    }
    if (!LLignes.empty())
      Signaler(AErreur,
               Format(Charger(RS_CoursManqueRelationClasseMatiere), {int64_t(n)}) + LLignes, n);
  }
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    // There is no repair here, so Corriger clears the error and asks for no further attempt.
    AErreur.reset();
    AOptions.Continuer = false;
  }
};

// Run alone: a course of one teacher, not a son, whose teacher carries a
// precise group name the national services did not give. The name the
// national services give, or none, is kept: clearing an empty name would
// find the fault again and delete the course at the second attempt.
class TVerificateurPrecisionDeGroupeUnSeulProfesseur : public TRegleCours<TVerificationArticleSco> {
 public:
  TS_CLASSE(TVerificateurPrecisionDeGroupeUnSeulProfesseur, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Reset before the early returns: Corriger reads 0 as "no relation to clear" and deletes the
    // course in that case, so a number left by another course must not survive.
    FNumeroRelation = 0;
    const TypeCours& c = Cours(n);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
        c.Parente == TypeParenteCours::CoursFils)
      return;
    TXiRelationCoursRessource* r = FBaseSco->XiRelationCoursRessource();
    uint32_t LProfesseurs = 0, LRelation = 0;
    for (uint32_t x : r->ListerRelationsDuCours(n)) {
      if (r->Article(x).GenreRessource != TypeGenreRessource::Professeur) continue;
      ++LProfesseurs;
      LRelation = x;
    }
    // LRelation is the last teacher found, which is the right one only because the count must be
    // exactly 1 to go on.
    if (LProfesseurs != 1) return;
    const UString& LNom = r->Article(LRelation).NomGroupe;
    if (LNom.empty() || LNom == FBaseSco->RequetesServiceGEP()->NomGroupeGEPDeCours(n)) return;
    FNumeroRelation = LRelation;
    Signaler(AErreur, Charger(RS_CoursPrecisionGroupeUnProf), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // The second attempt deletes the course, as does a call with no relation noted. This is why
    // Tester has to be run on the same course first.
    if (AOptions.NbCorrections > 1 || FNumeroRelation == 0) {
      AErreur = Nouveau<TErreur>(SupprimerArticle(n));
      AOptions.SetInterrompu(true);
      return;
    }
    try {
      TypeRelationCoursRessource x = FBaseSco->XiRelationCoursRessource()->Article(FNumeroRelation);
      // The name is cleared in a copy of the relation and the rest of the record is passed on
      // unchanged.
      x.NomGroupe.clear();
      ServiceRequis<IServiceCoursBasNiveau>(FBaseSco)->DoModifierRelationCoursRessource(
          FNumeroRelation, x);
      AErreur = Nouveau<TErreur>(Charger(RS_VerifModificationEffectuee));
      AOptions.Continuer = true;
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Charger(RS_CoursViderNomGroupeImpossible));
      AOptions.Continuer = false;
    }
  }

  uint32_t FNumeroRelation = 0;
};

// Rule 28: each room group of a father as many times as its sons need it at
// once; the check and its repair are the engine's.
class TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // A new engine rule is built for each tested course, so nothing carries over from the previous
    // one. It then stays in FRegle for the correction that follows.
    FRegle.emplace(FBaseSco);
    std::vector<UString> LErreurs;
    if (!FRegle->Tester(ANumeroArticle, &LErreurs)) return;
    UString LTexte;
    for (const UString& e : LErreurs) LTexte += (LTexte.empty() ? u"" : u"\r\n") + e;
    AErreur = GenerationErreurStandard(LTexte, ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Allows a correction without a test before it; after a test, the same engine object is used
    // again with whatever it holds.
    if (!FRegle) FRegle.emplace(FBaseSco);
    bool LArret = false;
    // The engine receives the number of the attempt and decides itself when to stop, through
    // LArret. An empty text leaves AErreur null.
    const UString LTexte =
        FRegle->Corriger(ANumeroArticle, int32_t(AOptions.NbCorrections), LArret);
    if (!LTexte.empty()) AErreur = Nouveau<TErreur>(LTexte);
    if (LArret) {
      AOptions.Continuer = false;
      AOptions.SetInterrompu(true);
    }
  }

 private:
  // This class has the same short name as the engine's, so the leading "::tessaron::" is needed to
  // reach the engine's and not this one.
  std::optional<::tessaron::TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere> FRegle;
};

}  // namespace verification_cours

namespace {

const TDeclarationVerificateur& VerificateurCours() {
  // The order matters. References, relations and calendar come first, as later rules read them;
  // potential weeks come before course weeks; rules that may unplace a course come before the one
  // on the yellow lock. Moving a line can make a rule judge fields not yet repaired.
  static const TDeclarationVerificateur d{
      u"TVerificateurCours",
      u"TXiCours",
      {Modification(u"NumeroLibelle")},
      {&FabriquerVerification<verification_cours::TVerificateurReferencementCorrigeableDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurParenteEtCoursPereDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurDureeNulleDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurNumeroCalendrierDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurEtatDeCoursFils>,
       &FabriquerVerification<verification_cours::TVerificateurCoursPereSansFils>,
       &FabriquerVerification<verification_cours::TVerificateurRessourcesDeCoursFils>,
       &FabriquerVerification<verification_cours::TVerificateurDomainePotentielDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurDomaineCoursDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurNonPlaceDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurPeriodeEtDomaineDeCoursPlace>,
       &FabriquerVerification<verification_cours::TVerificateurCoursSansRessource>,
       &FabriquerVerification<verification_cours::TVerificateurConseilDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurDepassementGrilleDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurChampsDeCoursFilsOuSimple>,
       &FabriquerVerification<verification_cours::TVerificateurCoenseignementDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurModeRepartitionReelDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurNomDeGroupePreciseDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurCoursPlaceDansGrille>,
       &FabriquerVerification<verification_cours::TVerificateurCoursNormalDeCoursSubstitut>,
       &FabriquerVerification<verification_cours::TVerificateurEtatDeCoursSubstitut>,
       &FabriquerVerification<verification_cours::TVerificateurIdentifiantCoursFils>,
       &FabriquerVerification<verification_cours::TVerificateurDureeDeCoursTropGrande>,
       &FabriquerVerification<verification_cours::TVerificateurFinDeCoursHorsGrille>,
       &FabriquerVerification<verification_cours::TVerificateurVerrouJauneSurCoursPlace>,
       &FabriquerVerification<TVerificateurDomaineFrequence>,
       &FabriquerVerification<TVerificateurSuperposition>,
       &FabriquerVerification<verification_cours::TVerificateurChoixSemaineNonVideDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurRelationClasseMatiereManquante>,
       &FabriquerVerification<
           verification_cours::TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCours);

// The entries from here on make one rule available by itself under a name. The first four are also
// in the full list above.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurCours, VerifierChoixSemaineNonVide,
                               verification_cours::TVerificateurChoixSemaineNonVideDeCours);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurCours, VerifierDomainesCoursHorsPotentiel,
                               verification_cours::TVerificateurDomaineCoursDeCours);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurCours, VerifierRessourcesDeCoursFils,
                               verification_cours::TVerificateurRessourcesDeCoursFils);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurCours, VerifierIdentifiantCoursFils,
                               verification_cours::TVerificateurIdentifiantCoursFils);
// The one rule missing from the full list: this entry is its sole way in, so a complete run over
// the courses does not apply it and cannot delete a course through it.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurCours, VerifierPrecisionDeGroupeSiUnSeulProfesseur,
                               verification_cours::TVerificateurPrecisionDeGroupeUnSeulProfesseur);

}  // namespace

}  // namespace tessaron
