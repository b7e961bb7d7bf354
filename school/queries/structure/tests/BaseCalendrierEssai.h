// A base for the tests of the calendar queries: the query base with the
// courses table (over the alternations and calendars only: the subject,
// modality, weighting, label and site references are left out) and the
// alternation, calendar-period and holiday queries. The fixture creates the
// predefined rows and a calendar.
#pragma once

#include <cstdint>

#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/core/tests/BaseRequetesEssai.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/structure/RequetesJourFerie.h"
#include "school/queries/structure/RequetesPeriodeCalendrier.h"

namespace tessaron::base_calendrier_essai {

using namespace base_requetes_essai;

class TBaseCalendrierEssai : public TBaseRequetesEssai {
 public:
  TS_CLASSE(TBaseCalendrierEssai, TBaseRequetesEssai)
  void CreerTables() override {
    TBaseRequetesEssai::CreerTables();
    Cours = CreerNonCompte<TXiCours>(Alternances, Calendriers, nullptr, nullptr, nullptr, nullptr,
                                     nullptr);
    AjouterTable(Cours);
  }
  void CreerRequetes() override {
    TBaseRequetesEssai::CreerRequetes();
    RequetesAlternance =
        CreerNonCompte<TRequetesAlternance>(Alternances, Calendriers, Cours, Periodes, Relations);
    RequetesPeriodes =
        CreerNonCompte<TRequetesPeriodeCalendrier>(Periodes, Calendriers, Relations, Annee.get());
    RequetesJoursFeries =
        CreerNonCompte<TRequetesJourFerie>(JoursFeries, Annee.get(), Grille.get(), Places);
    AjouterRequetes(RequetesAlternance);
    AjouterRequetes(RequetesPeriodes);
    AjouterRequetes(RequetesJoursFeries);
  }

  TXiCours* Cours = nullptr;
  // Freed with the base.
  TRequetesAlternance* RequetesAlternance = nullptr;
  TRequetesPeriodeCalendrier* RequetesPeriodes = nullptr;
  TRequetesJourFerie* RequetesJoursFeries = nullptr;

 protected:
  ~TBaseCalendrierEssai() override = default;
};

// Weeks 1 to 52.
inline TypeDomaine AnneeEntiereEssai() {
  return SemainesEssai(1, 52);
}

// The predefined rows and a calendar over a base, with helpers for
// alternations tied to a calendar and for courses.
class TMontageCalendrier {
 public:
  explicit TMontageCalendrier(TBaseCalendrierEssai* ABase)
      : Base(ABase),
        Initiaux(CreerArticlesInitiauxEssai(ABase)),
        Calendrier(CalendrierEssai(ABase->Calendriers, u"Trimestres",
                                   TypeModeleCalendrier::Trimestriel, 1)) {}

  TRequetesAlternance& Alternances() const { return *Base->RequetesAlternance; }

  // An alternation of those frequencies over those weeks, tied to the
  // calendar (0: to none) through the whole-year period.
  uint32_t AlternanceLiee(const char16_t* ACode, TypeChoixFrequencePlace AChoix,
                          uint32_t ACalendrier, const TypeDomaine& ADomaine = AnneeEntiereEssai(),
                          uint32_t ANumerateur = 0) const {
    TypeAlternance r;
    Base->Alternances->InitialiserArticle(&r);
    r.Code = ACode;
    r.ChoixFrequence = AChoix;
    r.DomaineAlternance = ADomaine;
    r.Numerateur = ANumerateur;
    const uint32_t n = Base->Alternances->CreerArticle(r);
    if (ACalendrier != 0) RelationEssai(Base->Relations, n, Initiaux.AnneeComplete, ACalendrier);
    return n;
  }

  // A course record of the calendar (not created), over the whole year.
  TypeCours CoursEssai(TypeGenrePeriode APeriode, TypeEtatCours AEtat = TypeEtatCours::APoser,
                       TypeChoixSemaine AChoix = {}) const {
    TypeCours r;
    Base->Cours->InitialiserArticle(&r);
    r.Periode = APeriode;
    r.Etat = AEtat;
    r.ChoixSemaine = AChoix;
    r.DomaineCours = AnneeEntiereEssai();
    r.DomainePotentiel = AnneeEntiereEssai();
    r.NumeroCalendrier = Calendrier;
    return r;
  }

  TBaseCalendrierEssai* Base;
  TArticlesInitiauxEssai Initiaux;
  uint32_t Calendrier;
};

// A test over such a base and its predefined rows.
class TEssaiCalendrier : public TEssaiRequetes<TBaseCalendrierEssai> {
 protected:
  TMontageCalendrier Montage{Base.get()};
};

}  // namespace tessaron::base_calendrier_essai
