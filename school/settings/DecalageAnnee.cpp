// The arithmetic of a move of the year's dates, and the courses carried over.
#include "school/settings/DecalageAnnee.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/courses/PlacabiliteCours.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_InfosDemandeRemplacement.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/structure/EtapesSuppression.h"
#include "valeurs/Calendrier.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AnneeInversee, u"Date de début d'année postérieure à la date de fin d'année");
TS_RESOURCESTRING(RS_AnneeTropLongue, u"Plage de dates pour l'année scolaire trop grande");

// All three results are week numbers counted in the old year's numbering, even for the new dates.
// A new year starting in old week 3 and ending in old week 40 gives a Decalage of 2 and a
// NouvelleDerniereSemaine of 40: old week 3 becomes week 1, and the new year holds 40 - 2 = 38
// weeks.
TDecalageSemaines DecalageSemaines(TDateTime ADebutSemaine1Ancienne, TDateTime AAncienneDerniere,
                                   TDateTime ANouvellePremiere, TDateTime ANouvelleDerniere) {
  const auto S = [&](TDateTime d) {
    return TMethodesCalendrier::NumeroSemaine(d, ADebutSemaine1Ancienne);
  };
  return {S(AAncienneDerniere), S(ANouvellePremiere) - 1, S(ANouvelleDerniere)};
}

TUtilitaireAnneeScolaire UtilitaireDecalage(const TDecalageSemaines& ADecalage) {
  return TUtilitaireAnneeScolaire(true, ADecalage.AncienNbSemaines, ADecalage.Decalage,
                                  ADecalage.NouvelleDerniereSemaine);
}

// Must run before the dates are accepted, since it reports a refusal only by throwing
// EOperationNonApplicable. Equal dates pass the first test and count as one week.
void ControlerPlageAnnee(TDateTime APremiere, TDateTime ADerniere, TDateTime ADebutSemaine1) {
  if (APremiere.Valeur > ADerniere.Valeur) throw EOperationNonApplicable(Charger(RS_AnneeInversee));
  // ADerniere also fills the old last date here because AncienNbSemaines is not read: only the
  // other two fields give the length of the year.
  const TDecalageSemaines d = DecalageSemaines(ADebutSemaine1, ADerniere, APremiere, ADerniere);
  // The difference is the number of weeks touched, S(last) - S(first) + 1: weeks 1 to 52 give 52 -
  // 0 = 52 and pass, weeks 1 to 53 are refused. The unsigned cast turns a negative count into a
  // huge one, so that is refused as well.
  if (static_cast<uint32_t>(d.NouvelleDerniereSemaine - d.Decalage) > 52)
    throw EOperationNonApplicable(Charger(RS_AnneeTropLongue));
}

namespace {

// Drops the time of day. The rounding goes toward zero, which matters for differences that can be
// negative.
int64_t Jours(double ADate) {
  return static_cast<int64_t>(std::trunc(ADate));
}

// The upper limit is one below KPlaceFinOuverte, so that a real place can never be read back as
// the mark of an interval without end.
uint32_t Borner(int64_t APlace) {
  return static_cast<uint32_t>(std::clamp<int64_t>(APlace, 0, KPlaceFinOuverte - 1));
}

}  // namespace

// Bounds of the year as places counted from the first day of week 1, both included. With 10 places
// per day, a first date 2 days after AW1 and a last date 300 days after it, the bounds are 20 and
// 301 x 10 - 1 = 3009: the + 1 takes in the whole last day.
TBornesPlaces BornesPlacesJour(TDateTime AF1, TDateTime AL1, TDateTime AW1,
                               uint32_t APlacesParJour) {
  const int64_t p = APlacesParJour;
  return {Jours(AF1.Valeur - AW1.Valeur) * p, Jours(AL1.Valeur - AW1.Valeur + 1) * p - 1};
}

// How far week 1 has moved, in places; positive when it now starts later. Two weeks later with 10
// places per day gives 140, which the functions below subtract from each old place.
int64_t DecalagePlacesJour(TDateTime AW0, TDateTime AW1, uint32_t APlacesParJour) {
  return static_cast<int64_t>(std::trunc((AW1.Valeur - AW0.Valeur) * APlacesParJour));
}

// With a shift of 140, old place 165 becomes 25. Old place 145 becomes 5, and gives nothing when
// the year's first place is 20. The subtraction is done in 64 bits because the result may be
// negative.
std::optional<uint32_t> DecalerPlace(uint32_t APlace, int64_t ADecalage,
                                     const TBornesPlaces& AAnnee) {
  const int64_t p = int64_t(APlace) - ADecalage;
  if (p < AAnnee.Premiere || p > AAnnee.Derniere) return std::nullopt;
  return Borner(p);
}

// Unlike a single place, an interval that sticks out of the year is cut to it rather than dropped.
// With a shift of 140 and bounds 20 to 3009, [145, 180] becomes [20, 40].
std::optional<TIntervallePlaces> DecalerIntervallePlaces(TIntervallePlaces AIntervalle,
                                                         int64_t ADecalage,
                                                         const TBornesPlaces& AAnnee) {
  const int64_t LDebut = std::max(int64_t(AIntervalle.Debut) - ADecalage, AAnnee.Premiere);
  // Tested before any arithmetic on Fin, because the open end is a mark and not a place: shifting
  // it would turn it into an ordinary end.
  if (AIntervalle.Fin == KPlaceFinOuverte) {
    // An absence without end is never after the year.
    return TIntervallePlaces{Borner(LDebut), KPlaceFinOuverte};
  }
  const int64_t LFin = std::min(int64_t(AIntervalle.Fin) - ADecalage, AAnnee.Derniere);
  // An end before the start means that the interval lies wholly outside the year. A negative end
  // is refused too, since Borner would raise it to 0 and leave a false interval on the first
  // place.
  if (LFin < LDebut || LFin < 0) return std::nullopt;
  return TIntervallePlaces{Borner(LDebut), Borner(LFin)};
}

namespace decalage_cours {

TypeDomaine ToutesLesSemaines() {
  TypeDomaine d;
  d.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  return d;
}

// Both states hold a place in the timetable; Impose is the locked one, which
// TAdaptationCours::Adapter remembers in order to lock the course again.
bool EstPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

// One walk over the courses, for one move of the year.
class TDecalageCours {
 public:
  // AL0 and AW0 are the old last date and the old start of week 1, while the new dates are read
  // from ABase. The base's year must therefore already hold the new dates when this object is
  // built.
  TDecalageCours(TBaseXiSco* ABase, bool ASupprimer, TDateTime AL0, TDateTime AW0)
      : B(ABase),
        FSupprimer(ASupprimer),
        FUtilitaire(UtilitaireDecalage(
            DecalageSemaines(AW0, AL0, ABase->ParametresAnnee()->GetPremiereDate(),
                             ABase->ParametresAnnee()->GetDerniereDate()))),
        FCours(ServiceRequis<IServiceCours>(ABase)) {}

  void Executer() {
    // The frequency sets are read once, before the walk, because FrequenceDe answers from this
    // copy for each course.
    LireFrequences();
    for (uint32_t n : CoursDansLOrdreDesIdents()) TraiterCours(n);
  }

 private:
  // The courses as they are before the walk, in ident order: a deletion
  // takes sons and fathers with it, so each is looked for again.
  std::vector<uint32_t> CoursDansLOrdreDesIdents() const {
    TXiCours* t = B->XiCours();
    std::vector<uint32_t> r = t->GetNumerosArticles();
    std::sort(r.begin(), r.end(),
              [t](uint32_t a, uint32_t b) { return t->GetIdent(a) < t->GetIdent(b); });
    return r;
  }

  // The enumerator values serve as indexes into FFrequences, which has three entries, so the three
  // values listed here must stay between 0 and 2.
  void LireFrequences() {
    TParametresAnnee* a = B->ParametresAnnee();
    for (TypeFrequencePlace f :
         {TypeFrequencePlace::H, TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2})
      FFrequences[static_cast<size_t>(f)] = a->GetDomaineFrequence(f);
  }

  const TypeDomaine& FrequenceDe(const TypeCours& c) const { return FrequenceDe(c.Periode); }
  // A period that is neither week A nor week B gets the every-week set.
  const TypeDomaine& FrequenceDe(TypeGenrePeriode APeriode) const {
    switch (APeriode) {
      case TypeGenrePeriode::SemaineA:
        return FFrequences[static_cast<size_t>(TypeFrequencePlace::QZ1)];
      case TypeGenrePeriode::SemaineB:
        return FFrequences[static_cast<size_t>(TypeFrequencePlace::QZ2)];
      default:
        return FFrequences[static_cast<size_t>(TypeFrequencePlace::H)];
    }
  }

  bool Existe(uint32_t n) const { return n != 0 && B->XiCours()->ArticleExiste(n); }
  TypeCours Lire(uint32_t n) const {
    TypeCours c;
    B->XiCours()->LireExistant(n, c);
    return c;
  }
  // The service deletes whole courses, so a son is replaced by its father before a deletion.
  uint32_t RacineDe(const TypeCours& c, uint32_t n) const {
    return c.Parente == TypeParenteCours::CoursFils ? c.NumeroCoursPere : n;
  }

  // Sons are skipped here because they are handled through their father. Courses of another status
  // are skipped too: DecalerAmenagementsSurModificationAnnee moves the substitutes among them.
  void TraiterCours(uint32_t n) {
    if (!Existe(n)) return;
    const TypeCours c = Lire(n);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
        c.Parente == TypeParenteCours::CoursFils)
      return;
    if (c.Parente == TypeParenteCours::CoursPere) {
      // All the sons are tested before one of them is moved, because the test shifts their stored
      // weeks itself: after Decaler those weeks would be shifted twice.
      if (!TraiterFilsEnEchec(n)) return;
      // Sons go before the father. As soon as one takes the root away, the father and the other
      // sons have gone with it and nothing is left to move.
      for (uint32_t f : B->XiCours()->ListerCoursFils(n))
        if (Existe(f) && Decaler(f)) return;
    }
    Decaler(n);
  }

  // A father one of whose placed sons keeps no week of its frequency:
  // deleted with the flag, else unplaced. False when it went.
  bool TraiterFilsEnEchec(uint32_t APere) {
    for (uint32_t f : B->XiCours()->ListerCoursFils(APere)) {
      if (!Existe(f) || !FilsEnEchec(Lire(f))) continue;
      if (FSupprimer && SupprimerRacine(APere, {cAutoriserSuppressionVerrouilles,
                                                cSupprimerAussiSurDomaineCloture}))
        return false;
      Deposer(APere);
      return true;
    }
    return true;
  }

  // Works on a copy of the weeks, so nothing is stored. A son whose weeks cannot be shifted does
  // not count as failing, since Decaler deals with that case. A placed week A son whose shifted
  // weeks are all week B weeks does.
  bool FilsEnEchec(const TypeCours& AFils) const {
    TypeDomaine d = AFils.DomainePotentiel;
    if (!FUtilitaire.DecalerDomaineSiPossible(d, true, true) || !EstPlace(AFils)) return false;
    return d.EstDisjoint(FrequenceDe(AFils));
  }

  // The root of the course deleted through the course service; whether it
  // went (a refusal is no error here).
  bool SupprimerRacine(uint32_t ARacine, const TypeOptionsSuppressionCours& AOptions) {
    FCours->Supprimer(TypeDateEffet::MakeAnnuelAction(), std::vector<uint32_t>{ARacine}, AOptions);
    return !Existe(ARacine);
  }

  // Unplaces over the whole year, locked courses included; without that option a locked course
  // could stay at a place it has no weeks for.
  void Deposer(uint32_t n) {
    FCours->Deposer(TypeDateEffet::MakeAnnuelAction(), std::vector<uint32_t>{n},
                    ToutesLesSemaines(), TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
  }

  // One course's weeks and its relations' weeks on the new grid; true only
  // when the course's root was deleted.
  bool Decaler(uint32_t n) {
    TypeCours c = Lire(n);
    TypeDomaine LPotentiel = c.DomainePotentiel;
    // When the potential weeks cannot be shifted, the whole course is deleted whatever FSupprimer
    // says; that flag only governs courses left without a week of their frequency.
    if (!FUtilitaire.DecalerDomaineSiPossible(LPotentiel, true, true)) {
      if (SupprimerRacine(RacineDe(c, n), {cAutoriserSuppressionVerrouilles})) return true;
      // Kept by the course service: its old week numbers would now name
      // other weeks.
      ViderCours(n);
      return false;
    }
    TypeDomaine LCours;
    // An unplaced course ends with an empty DomaineCours. A placed one holds the potential weeks
    // that belong to its frequency: potential weeks 1 to 6 with a frequency of 1, 3, 5 and so on
    // give 1, 3 and 5.
    if (EstPlace(c)) {
      LCours = LPotentiel * FrequenceDe(c);
      // Only a simple course is deleted or unplaced here. For fathers and sons, TraiterFilsEnEchec
      // has already decided for the whole course, and one part must not be unplaced alone.
      if (LCours.EstVide() && c.Parente == TypeParenteCours::CoursSimple) {
        if (FSupprimer && SupprimerRacine(n, {cAutoriserSuppressionVerrouilles,
                                              cSupprimerAussiSurDomaineCloture}))
          return false;
        Deposer(n);
        // Deposer has changed the stored course. Without this second read, the Modifier below
        // would write the old copy back and undo the unplacing.
        c = Lire(n);
      }
    }
    c.DomainePotentiel = LPotentiel;
    c.DomaineCours = LCours;
    FUtilitaire.DecalerDomaineSiPossible(c.DomaineAppel, false, false);
    FUtilitaire.DecalerDomaineSiPossible(c.DomaineAppelSaisieProf, false, false);
    c.DerniereModif = HeureCouranteModele();
    B->XiCours()->Modifier(n, c);
    DecalerRelations(n);
    return false;
  }

  // The list is taken before the loop, and emptying a relation goes through the course service, so
  // each relation is looked for again before it is read.
  void DecalerRelations(uint32_t n) {
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    for (uint32_t r : t->ListerRelationsDuCours(n)) {
      if (!t->ArticleExiste(r)) continue;
      TypeRelationCoursRessource LRelation;
      t->LireExistant(r, LRelation);
      // A relation left without weeks is emptied through the course service, with its kind of
      // resource, instead of being stored directly like a relation that still has weeks.
      if (!FUtilitaire.DecalerDomaineSiPossible(LRelation.DomaineRelation, true, true) ||
          LRelation.DomaineRelation.EstVide()) {
        ViderRelation(r, LRelation);
        continue;
      }
      ServiceRequis<IServiceCoursBasNiveau>(B)->DoModifierRelationCoursRessource(r, LRelation);
    }
  }

  void ViderRelation(uint32_t r, const TypeRelationCoursRessource& ARelation) {
    FCours->SetDomaineRelationCoursRessource(TypeDateEffet::MakeAnnuelAction(), r, TypeDomaine(),
                                             ARelation.GenreRessource, std::vector<uint32_t>{},
                                             TypeOptionsModifRessource{cSansGererComposantes});
  }

  // A course the service would not delete: unplaced, no week left in it
  // nor in its relations.
  void ViderCours(uint32_t n) {
    Deposer(n);
    TypeCours c = Lire(n);
    c.DomainePotentiel.Vider();
    c.DomaineCours.Vider();
    c.DomaineAppel.Vider();
    c.DomaineAppelSaisieProf.Vider();
    c.DerniereModif = HeureCouranteModele();
    B->XiCours()->Modifier(n, c);
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    for (uint32_t r : t->ListerRelationsDuCours(n)) {
      if (!t->ArticleExiste(r)) continue;
      TypeRelationCoursRessource LRelation;
      t->LireExistant(r, LRelation);
      if (LRelation.DomaineRelation.EstVide()) continue;
      LRelation.DomaineRelation.Vider();
      ServiceRequis<IServiceCoursBasNiveau>(B)->DoModifierRelationCoursRessource(r, LRelation);
    }
  }

  TBaseXiSco* B;
  bool FSupprimer;
  TUtilitaireAnneeScolaire FUtilitaire;
  IPtr<IServiceCours> FCours;
  TypeDomaine FFrequences[3];
};

}  // namespace decalage_cours

namespace adaptation_cours {

using decalage_cours::EstPlace;
using decalage_cours::ToutesLesSemaines;

// An inverted range gives the empty set instead of an error. Transformer and AdapterRelation rely
// on this: with 40 old weeks and 36 new ones, Semaines(41, 36) adds nothing.
TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine d;
  if (APremiere <= ADerniere) d.AjouterIntervalle(APremiere, ADerniere);
  return d;
}

// Both passes over the courses for one change of numbering.
class TAdaptationCours {
 public:
  TAdaptationCours(TBaseXiSco* ABase, const TArgumentsAdaptationCours& A)
      : B(ABase), P(A), FCours(ServiceRequis<IServiceCours>(ABase)) {}

  void Executer() {
    TXiCours* t = B->XiCours();
    std::vector<uint32_t> l = t->GetNumerosArticles();
    std::sort(l.begin(), l.end(),
              [t](uint32_t a, uint32_t b) { return t->GetIdent(a) < t->GetIdent(b); });
    // Both loops use the list taken at the start, and ATraiter asks again whether each course
    // exists, since a deletion in either pass can remove courses still in the list.
    for (uint32_t n : l)
      if (ATraiter(n)) Supprimer(n);
    for (uint32_t n : l)
      if (ATraiter(n)) Adapter(n);
  }

 private:
  // A course's place before pass 2 unplaces it, to be tried again after
  // its adaptation.
  struct TPlaceRetenue {
    bool Placee = false;
    bool Verrouillee = false;
    uint32_t Place = 0;
    TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
  };

  // Sons are left out because their father brings them along. A number that no longer exists
  // answers false rather than failing.
  bool ATraiter(uint32_t n) const {
    const TypeCours* c = B->XiCours()->TrouverArticle(n);
    return c && c->StatutCours == TypeStatutCours::EnseignementNormal &&
           c->Parente != TypeParenteCours::CoursFils;
  }
  TypeCours Lire(uint32_t n) const {
    TypeCours c;
    B->XiCours()->LireExistant(n, c);
    return c;
  }
  const TypeDomaine& FrequenceDe(const TypeCours& c) const { return FrequenceDe(c.Periode); }
  const TypeDomaine& FrequenceDe(TypeGenrePeriode APeriode) const {
    switch (APeriode) {
      case TypeGenrePeriode::SemaineA:
        return P.Frequences[1];
      case TypeGenrePeriode::SemaineB:
        return P.Frequences[2];
      default:
        return P.Frequences[0];
    }
  }
  void SupprimerRacine(uint32_t n, const TypeOptionsSuppressionCours& AOptions) {
    FCours->Supprimer(TypeDateEffet::MakeAnnuelAction(), std::vector<uint32_t>{n}, AOptions);
  }
  void Deposer(uint32_t n) {
    FCours->Deposer(TypeDateEffet::MakeAnnuelAction(), std::vector<uint32_t>{n},
                    ToutesLesSemaines(), TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
  }
  void SetDomaineRelation(uint32_t r, const TypeDomaine& D,
                          const TypeOptionsModifRessource& AOptions) {
    FCours->SetDomaineRelationCoursRessource(
        TypeDateEffet::MakeAnnuelAction(), r, D,
        B->XiRelationCoursRessource()->Article(r).GenreRessource, std::vector<uint32_t>{},
        AOptions);
  }

  // Pass 1: a course not kept, or outside the weeks it is to keep, goes.
  void Supprimer(uint32_t n) {
    const TypeCours c = Lire(n);
    const bool LPere = c.Parente == TypeParenteCours::CoursPere;
    if (!P.ConserverLesCours || (P.ConserverUniquementCoursSimples && LPere)) {
      SupprimerRacine(n, {cAutoriserSuppressionVerrouilles});
      return;
    }
    // When the periods are kept, one week in common with the new year is enough to stay. With 40
    // new weeks, a course on weeks 41 to 44 goes and one on weeks 38 to 44 stays, to be cut later
    // by Transformer.
    if (P.ConserverLesPeriodes) {
      if (c.DomainePotentiel.EstDisjoint(Semaines(1, P.NombreSemaines)))
        SupprimerRacine(n, {cAutoriserSuppressionVerrouilles});
      return;
    }
    // Otherwise the course is judged against the reference weeks of its calendar: the first set
    // when there are fewer than two calendars or it belongs to the first, the second set for the
    // second calendar. A course of another calendar is left as it is.
    TXiCalendrier* k = B->XiCalendrier();
    const TypeDomaine* R = nullptr;
    if (k->NbArticles() < 2 || c.NumeroCalendrier == k->GetNumeroALaPosition(1))
      R = &P.DomaineReferenceCalendrier1;
    else if (c.NumeroCalendrier == k->GetNumeroALaPosition(2))
      R = &P.DomaineReferenceCalendrier2;
    if (!R) return;
    if (c.DomainePotentiel.EstDisjoint(*R)) {
      SupprimerRacine(n, {cAutoriserSuppressionVerrouilles});
      return;
    }
    std::vector<uint32_t> LCours{n};
    if (LPere)
      for (uint32_t f : B->XiCours()->ListerCoursFils(n)) LCours.push_back(f);
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    for (uint32_t x : LCours)
      for (uint32_t r : t->ListerRelationsDuCours(x)) {
        const TypeDomaine D = t->Article(r).DomaineRelation;
        // Relations over the whole year, over the top-level course's own weeks or over exactly the
        // reference weeks need no cut. The others hold a period of their own and keep only the
        // part within the reference weeks.
        if (D == ToutesLesSemaines() || D == c.DomainePotentiel || D == *R) continue;
        SetDomaineRelation(r, D * *R,
                           {cSansGererComposantes, cAussiDomaineCloture, cModificationCollective});
      }
  }

  // Step 8: a course's weeks on the new numbering.
  TypeDomaine Transformer(TypeDomaine V) const {
    if (V == ToutesLesSemaines()) return V;
    if (!P.ConserverLesPeriodes) return ToutesLesSemaines();
    const int32_t M = P.NombreSemaines, A = P.AncienNombreSemaines;
    if (int32_t(V.DerniereSemaine()) > M)
      V = V * Semaines(1, M);
    else if (int32_t(V.DerniereSemaine()) == A)
      V = V + Semaines(A + 1, M);
    // A set that fills the new year is stored as the whole domain, the form that the first test
    // recognises as a full year. From 36 weeks to 40, 1 to 36 first becomes 1 to 40 and then all
    // weeks.
    return V == Semaines(1, M) ? ToutesLesSemaines() : V;
  }

  bool PlusieursCalendriers() const { return B->XiCalendrier()->NbArticles() > 1; }

  // Pass 2 for one top-level course.
  void Adapter(uint32_t n) {
    TypeCours c = Lire(n);
    TPlaceRetenue LRetenue;
    // The number of places per week is one past the last place, and so means unplaced.
    LRetenue.Place = B->ParametresGrille()->GetPlacesParSemaine();
    if (P.DepersonnaliserCoursComplexes && c.Parente == TypeParenteCours::CoursPere) {
      // A father that cannot stand as one simple course at its place stays
      // complex (no unplacing); the class parts keep their names.
      FCours->CoursPeresEnSimples(TypeDateEffet::MakeAnnuelAction(), std::vector<uint32_t>{n},
                                  false, ToutesLesSemaines());
      // The change into simple courses may remove the father, and may also change what it is, so
      // its existence is checked and the course read again before Parente is used.
      if (!B->XiCours()->ArticleExiste(n)) return;
      c = Lire(n);
    }
    // The sons are tested before AdapterUn changes one of them, because FilsEnEchec applies
    // Transformer to the weeks still stored in the old numbering.
    bool LFilsEnEchec = false;
    if (c.Parente == TypeParenteCours::CoursPere)
      for (uint32_t f : B->XiCours()->ListerCoursFils(n))
        if (FilsEnEchec(f)) {
          LFilsEnEchec = true;
          break;
        }
    // When each course takes the whole year and there are several calendars, each course is
    // unplaced, adapted, then tried again at its old place. The place, period and lock are taken
    // from the copy read before the unplacing.
    const bool LReplacer = !P.ConserverLesPeriodes && PlusieursCalendriers();
    if (LReplacer) {
      LRetenue = {EstPlace(c), c.Etat == TypeEtatCours::Impose, c.Place, c.Periode};
      Deposer(n);
    } else if (LFilsEnEchec) {
      if (P.SupprimerCoursDeDomaineVide) {
        // A single failing son takes the whole complex course away when the arguments ask for it;
        // otherwise the course is unplaced and still adapted below.
        SupprimerRacine(n, {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture});
        return;
      }
      Deposer(n);
    }
    if (c.Parente == TypeParenteCours::CoursPere)
      for (uint32_t f : B->XiCours()->ListerCoursFils(n))
        if (B->XiCours()->ArticleExiste(f)) AdapterUn(f);
    if (!B->XiCours()->ArticleExiste(n)) return;
    AdapterUn(n);
    // The retained place is tried only after the course and its sons have their new weeks. c has
    // not been read again, so the weeks tested are the potential weeks from before the adaptation
    // that fall in the former period's frequency.
    if (LReplacer && !P.DepositionnerLesCours && LRetenue.Placee && B->XiCours()->ArticleExiste(n))
      Replacer(n, c.DomainePotentiel * FrequenceDe(LRetenue.Periode), LRetenue);
  }

  // Back at its former place when nothing stands in the way there over X,
  // with its lock as it was.
  void Replacer(uint32_t n, const TypeDomaine& X, const TPlaceRetenue& ARetenue) {
    if (X.EstVide()) return;
    const uint32_t LDuree = Lire(n).Duree;
    if (!EstPlacableSansGenant(B, TypeDateEffet::MakeAnnuel(), n, X, ARetenue.Periode, LDuree,
                               ARetenue.Place))
      return;
    FCours->Placer(TypeDateEffet::MakeAnnuelAction(), n, ARetenue.Place, ARetenue.Periode, LDuree,
                   ToutesLesSemaines(), TypeOptionsPlacementCours{cReorganiserSiFilsVolatiles});
    FCours->ModifierVerrou(std::vector<uint32_t>{n},
                           ARetenue.Verrouillee ? VerrouilleMemePlace : NonVerrouille);
  }

  bool FilsEnEchec(uint32_t f) const {
    if (!B->XiCours()->ArticleExiste(f)) return false;
    const TypeCours c = Lire(f);
    const TypeDomaine V = Transformer(c.DomainePotentiel);
    if (V.EstVide() || !EstPlace(c)) return false;
    // A placed son fails when its new weeks miss its frequency, and also whenever
    // DepositionnerLesCours is set: that is how the request to unplace reaches complex courses,
    // since AdapterUn unplaces only simple ones.
    return !(!V.EstDisjoint(FrequenceDe(c)) && !P.DepositionnerLesCours);
  }

  // Step 7: one course's weeks, then its relations'.
  void AdapterUn(uint32_t n) {
    TypeCours c = Lire(n);
    const TypeDomaine V = Transformer(c.DomainePotentiel);
    // With no week left, the course and its relations are not written at all.
    if (V.EstVide()) return;
    TypeDomaine LCours;
    if (EstPlace(c)) {
      const TypeDomaine X = V * FrequenceDe(c);
      // Sons and fathers that are still placed here keep their place whatever X holds, because
      // Adapter has already decided for the complex course as a whole.
      if ((!X.EstVide() && !P.DepositionnerLesCours) ||
          c.Parente != TypeParenteCours::CoursSimple) {
        LCours = X;
      } else if (P.SupprimerCoursDeDomaineVide) {
        SupprimerRacine(n, {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture});
        return;
      } else {
        Deposer(n);
        // Read again so that the Modifier below does not put the old placed state back.
        c = Lire(n);
      }
    }
    c.DomaineCours = LCours;
    c.DomainePotentiel = V;
    // Unlike in a move of dates, where they are shifted, these two sets are not carried over.
    c.DomaineAppel.Vider();
    c.DomaineAppelSaisieProf.Vider();
    B->XiCours()->Modifier(n, c);
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    for (uint32_t r : t->ListerRelationsDuCours(n))
      if (t->ArticleExiste(r)) AdapterRelation(r, V);
  }

  // Step 9: one relation of a course whose weeks are now V.
  void AdapterRelation(uint32_t r, const TypeDomaine& V) {
    TypeRelationCoursRessource R;
    B->XiRelationCoursRessource()->LireExistant(r, R);
    const bool LSalle = R.GenreRessource == TypeGenreRessource::Salle;
    // Comes first so that a room to be taken away is emptied whatever its weeks.
    if (P.EnleverLesSalles && LSalle) {
      SetDomaineRelation(r, TypeDomaine(), {cSansGererComposantes});
      return;
    }
    if (!P.ConserverLesPeriodes) {
      // Without periods, a relation that touches neither reference set is emptied, and one that
      // touches either takes all the course's weeks, here the whole year.
      if (R.DomaineRelation.EstDisjoint(P.DomaineReferenceCalendrier1) &&
          R.DomaineRelation.EstDisjoint(P.DomaineReferenceCalendrier2))
        SetDomaineRelation(r, TypeDomaine(),
                           {cSansGererComposantes, cAussiDomaineCloture, cModificationCollective});
      else
        SetDomaineRelation(r, V,
                           {cSansGererComposantes, cAussiDomaineCloture, cModificationCollective,
                            cForcerDomainePlein});
      return;
    }
    const int32_t M = P.NombreSemaines, A = P.AncienNombreSemaines;
    const int32_t d = int32_t(R.DomaineRelation.DerniereSemaine());
    if (d > M)
      R.DomaineRelation = R.DomaineRelation * Semaines(1, M);
    else if (d == A)
      R.DomaineRelation = (R.DomaineRelation + Semaines(A + 1, M)) * V;
    else
      return;
    ServiceRequis<IServiceCoursBasNiveau>(B)->DoModifierRelationCoursRessource(r, R);
  }

  TBaseXiSco* B;
  const TArgumentsAdaptationCours& P;
  IPtr<IServiceCours> FCours;
};

}  // namespace adaptation_cours

void AdapterCoursANouvelleAnnee(TBaseXiSco* ABase, const TArgumentsAdaptationCours& A) {
  adaptation_cours::TAdaptationCours(ABase, A).Executer();
}

// Call it once the base's year holds the new dates, with the old last date and the old start of
// week 1, and before DecalerAmenagementsSurModificationAnnee, which cuts its own weeks to those of
// the moved courses.
void DecalerCoursSurModificationAnnee(TBaseXiSco* ABase, bool ASupprimerCoursDeDomaineVide,
                                      TDateTime AL0, TDateTime AW0) {
  decalage_cours::TDecalageCours(ABase, ASupprimerCoursDeDomaineVide, AL0, AW0).Executer();
}

namespace decalage_amenagements {

using decalage_cours::ToutesLesSemaines;

bool EstSubstitut(TypeStatutCours s) {
  return s == TypeStatutCours::EnseignementRemplacement ||
         s == TypeStatutCours::EnseignementAnnule || s == TypeStatutCours::EnseignementPermanence ||
         s == TypeStatutCours::EnseignementHistorique;
}

// Every number of a table, increasing, or from the last when ADepuisLaFin.
std::vector<uint32_t> Numeros(TXiClientServeur_* ATable, bool ADepuisLaFin) {
  std::vector<uint32_t> r = ATable->GetNumerosArticles();
  if (ADepuisLaFin) std::reverse(r.begin(), r.end());
  return r;
}

// Moves what hangs on the normal courses: substitutes, cancellations, labels, memos and
// replacement requests. Each is shifted and then held within the weeks of the course or
// cancellation it belongs to, and removed when nothing is left.
class TDecalageAmenagements {
 public:
  TDecalageAmenagements(TBaseXiSco* ABase, TDateTime AL0, TDateTime AW0)
      : B(ABase),
        FDecalage(DecalageSemaines(AW0, AL0, ABase->ParametresAnnee()->GetPremiereDate(),
                                   ABase->ParametresAnnee()->GetDerniereDate())),
        FUtilitaire(UtilitaireDecalage(FDecalage)) {}

  void Executer() {
    IPtr<IServiceParametresConfiguration> LConfiguration =
        ServiceRequis<IServiceParametresConfiguration>(B);
    TypeDomaine K = B->ParametresConfiguration()->GetDomaineVerrouSemaines();
    // The locked weeks are shifted on a copy while the base's lock is lifted for the whole walk.
    // The shifted set, or an empty one when no shift is possible, is put back at the end.
    if (!FUtilitaire.DecalerDomaineSiPossible(K, true, true)) K.Vider();
    LConfiguration->ModifierDomaineVerrouillageSemaines(TypeDomaine());
    // The order matters. Substitutes add up the weeks of their relations, labels and memos are
    // checked against the moved substitutes, and replacement requests against the moved
    // cancellations; an earlier turn would compare new week numbers with old ones.
    DecalerRelationsSubstituts();
    DecalerSubstituts();
    DecalerAnnulations();
    DecalerEtiquettes();
    DecalerMemos();
    DecalerDemandesRemplacement();
    EnleverHorsAnnee();
    LConfiguration->ModifierDomaineVerrouillageSemaines(K);
  }

 private:
  bool Decaler(TypeDomaine& ADomaine) const {
    return FUtilitaire.DecalerDomaineSiPossible(ADomaine, false, false);
  }
  // A single week shifted; 0 when it falls outside the new year.
  uint32_t DecalerSemaine(uint32_t ASemaine) const {
    if (ASemaine < uint32_t(KPremiereSemaineDomaine) ||
        ASemaine > uint32_t(KDerniereSemaineDomaine))
      return 0;
    TypeDomaine d;
    d.AjouterSemaine(int32_t(ASemaine));
    if (!Decaler(d) || d.EstVide()) return 0;
    return d.PremiereSemaine();
  }
  // A missing course gives the empty set, so whatever is cut to it becomes empty and is removed by
  // the caller.
  TypeDomaine DomaineCours(uint32_t n) const {
    const TypeCours* c = B->XiCours()->TrouverArticle(n);
    return c ? c->DomaineCours : TypeDomaine();
  }
  void EnleverSubstitut(uint32_t ASubstitut) {
    if (!B->XiCours()->ArticleExiste(ASubstitut)) return;
    // The substitute is taken away over all the weeks it holds at that moment.
    ServiceRequis<IServiceSubstitut>(B)->EnleverDomaineSubstitutSaufVerrouille(
        ASubstitut, DomaineCours(ASubstitut), 0);
  }

  // Each relation's weeks on the new grid within its normal course's
  // (already moved); a relation left with none takes its substitute away.
  void DecalerRelationsSubstituts() {
    TXiRelationCoursSubstitut* t = B->XiRelationCoursSubstitut();
    for (uint32_t r : t->GetNumerosArticles()) {
      // Taking a substitute away can remove relations further down the list.
      if (!t->ArticleExiste(r)) continue;
      TypeRelationCoursSubstitut x = t->Article(r);
      const bool LDecale = Decaler(x.Domaine);
      if (LDecale) x.Domaine = x.Domaine * DomaineCours(x.NumeroCoursNormal);
      if (!LDecale || x.Domaine.EstVide()) {
        EnleverSubstitut(x.NumeroCoursSubstitut);
        continue;
      }
      t->Modifier(r, x);
    }
  }

  // A substitute of a course over more than one week takes the weeks of its
  // relations; any other has its own weeks shifted, or goes.
  void DecalerSubstituts() {
    TXiCours* t = B->XiCours();
    for (uint32_t n : t->GetNumerosArticles()) {
      if (!t->ArticleExiste(n) || !EstSubstitut(t->Article(n).StatutCours)) continue;
      TypeCours c = t->Article(n);
      std::vector<TypeCoursEtSemaines> LNominaux;
      B->RequetesSubstituts()->ChercherCoursNominaux(n, ToutesLesSemaines(), LNominaux);
      // The substitute itself may be among the courses found, hence the test on x.first. When the
      // source is another course over several weeks, the relations are already on the new grid, so
      // their union is taken as it is: shifting it would move the weeks twice.
      const bool LDeNominal =
          std::any_of(LNominaux.begin(), LNominaux.end(), [n](const TypeCoursEtSemaines& x) {
            return x.first != n && x.second.NombreSemaines() > 1;
          });
      TypeDomaine LSemaines;
      if (LDeNominal) {
        TXiRelationCoursSubstitut* rs = B->XiRelationCoursSubstitut();
        for (uint32_t r : rs->ListerRelationsDuCoursSubstitut(n))
          if (rs->ArticleExiste(r)) LSemaines = LSemaines + rs->Article(r).Domaine;
      } else {
        LSemaines = c.DomaineCours;
        if (!Decaler(LSemaines)) {
          EnleverSubstitut(n);
          continue;
        }
      }
      c.DomaineCours = LSemaines;
      // Both sets are cut to the substitute's new weeks, so that they cannot name a week it no
      // longer holds.
      for (TypeDomaine* d : {&c.DomaineAppel, &c.DomaineAppelSaisieProf}) {
        Decaler(*d);
        *d = *d * LSemaines;
      }
      c.DerniereModif = HeureCouranteModele();
      t->Modifier(n, c);
      TXiRelationCoursRessource* rr = B->XiRelationCoursRessource();
      for (uint32_t r : rr->ListerRelationsDuCours(n)) {
        if (!rr->ArticleExiste(r)) continue;
        TypeRelationCoursRessource x;
        rr->LireExistant(r, x);
        // A failed shift must leave no old week numbers behind, since the intersection below could
        // take some of them for valid new weeks.
        if (!Decaler(x.DomaineRelation)) x.DomaineRelation.Vider();
        x.DomaineRelation = x.DomaineRelation * LSemaines;
        ServiceRequis<IServiceCoursBasNiveau>(B)->DoModifierRelationCoursRessource(r, x);
      }
    }
  }

  void DecalerAnnulations() {
    TXiAnnulationCours* t = B->XiAnnulationCours();
    for (uint32_t a : t->GetNumerosArticles()) {
      if (!t->ArticleExiste(a)) continue;
      TypeAnnulationCours x = t->Article(a);
      if (Decaler(x.DomaineAnnulation)) {
        // The normal courses have already moved, so both sets are in the new numbering. A
        // cancellation whose shift fails, or which shares no week with its course any more,
        // reaches the deletion below.
        x.DomaineAnnulation = x.DomaineAnnulation * DomaineCours(x.NumeroCours);
        if (!x.DomaineAnnulation.EstVide()) {
          t->Modifier(a, x);
          continue;
        }
      }
      ServiceRequis<IServiceAnnulationCoursDirect>(B)->Supprimer(a);
    }
  }

  // The weeks the course is replaced on (a normal or historical course)
  // or that it holds (a substitute).
  bool EtiquetteGardee(uint32_t ACours, uint32_t ASemaine) const {
    const TypeCours* c = B->XiCours()->TrouverArticle(ACours);
    if (!c) return false;
    if (c->StatutCours == TypeStatutCours::EnseignementNormal ||
        c->StatutCours == TypeStatutCours::EnseignementHistorique) {
      TXiRelationCoursSubstitut* rs = B->XiRelationCoursSubstitut();
      for (uint32_t r : rs->ListerRelationsDuCoursNormal(ACours))
        if (rs->ArticleExiste(r) && rs->Article(r).Domaine.Contient(int32_t(ASemaine))) return true;
      return false;
    }
    return EstSubstitut(c->StatutCours) && c->DomaineCours.Contient(int32_t(ASemaine));
  }

  // Labels and memos walked from the last when the year starts later, so
  // that a week moving onto another's finds it already moved.
  void DecalerEtiquettes() {
    TXiRelationCoursEtiquette* t = B->XiRelationCoursEtiquette();
    for (uint32_t e : Numeros(t, FDecalage.Decalage <= 0)) {
      if (!t->ArticleExiste(e)) continue;
      TypeRelationCoursEtiquette x = t->Article(e);
      const uint32_t w = DecalerSemaine(x.Semaine);
      if (w == 0 || !EtiquetteGardee(x.NumeroCours, w)) {
        ServiceRequis<IServiceRelationCoursEtiquette>(B)->Supprimer(e);
        continue;
      }
      // An unchanged week needs no write, but only after the checks above: the label may have lost
      // its substitute even when its number stays the same.
      if (w == x.Semaine) continue;
      x.Semaine = w;
      t->Modifier(e, x);
    }
  }

  void DecalerMemos() {
    TXiMemoCours* t = B->XiMemoCours();
    for (uint32_t m : Numeros(t, FDecalage.Decalage <= 0)) {
      if (!t->ArticleExiste(m)) continue;
      TypeMemoCours x = t->Article(m);
      const bool LDecale = Decaler(x.Domaine);
      // The cut also runs after a failed shift, but its result is then not used: LDecale alone
      // leads to the deletion.
      x.Domaine = x.Domaine * DomaineCours(x.NumeroCours);
      if (!LDecale || x.Domaine.EstVide())
        t->Supprimer(m);
      else
        t->Modifier(m, x);
    }
  }

  void DecalerDemandesRemplacement() {
    TXiInfosDemandeRemplacement* t = B->XiInfosDemandeRemplacement();
    for (uint32_t i : Numeros(t, FDecalage.Decalage < 1)) {
      if (!t->ArticleExiste(i)) continue;
      TypeInfosDemandeRemplacement x = t->Article(i);
      const uint32_t w = DecalerSemaine(x.SemaineRemplacement);
      const TypeAnnulationCours* a = B->XiAnnulationCours()->TrouverArticle(x.NumeroAnnulation);
      IPtr<IServiceInfosDemandeRemplacement> s = ServiceRequis<IServiceInfosDemandeRemplacement>(B);
      // A request lives only as long as its cancellation covers its week, so it goes when the week
      // left the year, the cancellation was deleted, or the cancellation no longer holds that
      // week.
      if (w == 0 || !a || !a->DomaineAnnulation.Contient(int32_t(w))) {
        s->Supprimer(i);
        continue;
      }
      if (w == x.SemaineRemplacement) continue;
      x.SemaineRemplacement = w;
      s->ModifierSurModele(i, x);
    }
  }

  // The days of the first and last weeks outside the year keep no
  // substitute nor cancellation for an absence or by hand.
  void EnleverHorsAnnee() {
    TParametresAnnee* y = B->ParametresAnnee();
    // The times of day are dropped so that the comparisons and the + 1 and - 1 below work on whole
    // days.
    const double W1 = std::trunc(y->GetDateDebutPremiereSemaine().Valeur);
    const double F1 = std::trunc(y->GetPremiereDate().Valeur);
    const double L1 = std::trunc(y->GetDerniereDate().Valeur);
    const double E1 = std::trunc(y->GetDateFinDerniereSemaine().Valeur);
    // Nothing to remove when the year starts on the first day of its first week and ends on the
    // last day of its last one.
    if (W1 >= F1 && E1 <= L1) return;
    IPtr<IServiceSubstitut> s = ServiceRequis<IServiceSubstitut>(B);
    TypeCausesAnnulationCours LCauses;
    LCauses.Inclure(cacAbsence);
    LCauses.Inclure(cacManuelle);
    // If week 1 starts on a Monday and the year on the Wednesday, Monday and Tuesday are cleared.
    // In the same way, a year ending on a Thursday in a week that ends on Sunday has Friday to
    // Sunday cleared.
    if (W1 < F1) s->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(W1, F1 - 1, LCauses);
    if (E1 > L1) s->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(L1 + 1, E1, LCauses);
  }

  TBaseXiSco* B;
  // Must stay declared before FUtilitaire, which is built from it: members are initialised in the
  // order of their declaration.
  TDecalageSemaines FDecalage;
  TUtilitaireAnneeScolaire FUtilitaire;
};

}  // namespace decalage_amenagements

// Takes the same old dates as DecalerCoursSurModificationAnnee and runs after it, with the new
// dates already in the base.
void DecalerAmenagementsSurModificationAnnee(TBaseXiSco* ABase, TDateTime AL0, TDateTime AW0) {
  decalage_amenagements::TDecalageAmenagements(ABase, AL0, AW0).Executer();
}

}  // namespace tessaron
