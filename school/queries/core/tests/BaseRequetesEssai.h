// A school base for the tests of the query objects: the grid and year
// parameter sets (wired to a test transaction source, so that their changes
// roll back), the public-holiday and hour-label tables, the alternation,
// calendar, calendar-period and relation tables of the school table tests
// (with their helpers), and the place query over them. Tests derive their
// own bases from TBaseRequetesEssai (calling its CreerTables and
// CreerRequetes first) and their fixtures from TEssaiRequetes<TBase>.
//
// By default the grid has Monday as its first day, Monday to Friday worked
// and eight one-hour places a day (no hour labels; lunch at place 4, the
// afternoon from place 5, the country's free half-days: Wednesday
// afternoon), and the year runs 40 weeks from Monday 1 September 2025, with
// week A / week B alternating from week 1.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "database/tests/BaseTransEssai.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/tests/BaseScoEssai.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron::base_requetes_essai {

using base_sco_essai::AlternanceEssai;
using base_sco_essai::CalendrierEssai;
using base_sco_essai::CreerArticlesInitiauxEssai;
using base_sco_essai::PeriodeEssai;
using base_sco_essai::RelationEssai;
using base_sco_essai::SemainesEssai;
using base_sco_essai::TArticlesInitiauxEssai;

// Worked flags by day index (from the grid's first day).
inline constexpr TypeJoursOuvres CLundiAVendredi{true, true, true, true, true, false, false};
// DayOfWeek values of the grid's first day.
inline constexpr uint32_t CDimanche = 1;
inline constexpr uint32_t CLundi = 2;

inline TDateTime DateEssai(int32_t AAnnee, int32_t AMois, int32_t AJour) {
  return EncoderDate(AAnnee, AMois, AJour);
}

// A date at a time of day.
inline TDateTime DateHeureEssai(TDateTime ADate, int32_t AHeures, int32_t AMinutes,
                                int32_t ASecondes = 0) {
  return ADate.Valeur + (AHeures * 3600 + AMinutes * 60 + ASecondes) / 86400.0;
}

class TBaseRequetesEssai : public base_sco_essai::TBaseScoEssai {
 public:
  TS_CLASSE(TBaseRequetesEssai, base_sco_essai::TBaseScoEssai)

  void CreerParametres() override {
    Grille = Nouveau<TParametresGrille>(true);
    Grille->SetPublisher(Publisher());  // the year follows the grid's first day
    Grille->SetBaseTrans(Transactions.get());
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays();
    n.JoursOuvres = CLundiAVendredi;
    n.PremierJourSemaine = CLundi;
    n.PlacesParSequence = 1;
    n.SequencesParJour = 8;
    n.DureeSequence = TypeDuree(60.0 / 1440);
    Grille->InitialiserDepuisGrille(n);
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->SetBaseTrans(Transactions.get());
    {
      const TSourceAujourdhuiModele LAujourdhui{[] { return DateEssai(2025, 3, 10); }};
      Annee->InitialiserValeursParDefaut();
    }
    Annee->SetPremiereDate(DateEssai(2025, 9, 1));
    Annee->SetDerniereDate(DateEssai(2025, 9, 1) + (7.0 * 40 - 1));
  }

  void CreerTables() override {
    base_sco_essai::TBaseScoEssai::CreerTables();
    JoursFeries = CreerNonCompte<TXiJourFerie>();
    LibellesHoraires = CreerNonCompte<TXiLibelleHoraire>(Grille.get());
    AjouterTable(JoursFeries);
    AjouterTable(LibellesHoraires);
  }

  void CreerRequetes() override {
    Places =
        CreerNonCompte<TRequetesPlaces>(JoursFeries, LibellesHoraires, Grille.get(), Annee.get());
    AjouterRequetes(Places);
  }

  // Declared before the sets, which refer to it until they go.
  IPtr<TBaseTransEssai> Transactions = Nouveau<TBaseTransEssai>();
  IPtr<TParametresGrille> Grille;
  IPtr<TParametresAnnee> Annee;
  TXiJourFerie* JoursFeries = nullptr;
  TXiLibelleHoraire* LibellesHoraires = nullptr;
  TRequetesPlaces* Places = nullptr;  // freed with the base

 protected:
  ~TBaseRequetesEssai() override {
    if (Annee) Annee->SetBaseTrans(nullptr);
    if (Grille) Grille->SetBaseTrans(nullptr);
  }
};

// The base, freed at the end of the test.
template <class TBase = TBaseRequetesEssai>
class TBaseRequetesPossedee {
 public:
  TBaseRequetesPossedee() : FBase(CreerNonCompte<TBase>()) {}
  ~TBaseRequetesPossedee() { FBase->Detruire(); }
  TBaseRequetesPossedee(const TBaseRequetesPossedee&) = delete;
  TBaseRequetesPossedee& operator=(const TBaseRequetesPossedee&) = delete;
  TBase* operator->() const { return FBase; }
  TBase* get() const { return FBase; }

 private:
  TBase* FBase;
};

// A test over such a base, with helpers to shape its grid, year, holidays
// and hour labels. Settings made outside a transaction are not recorded.
template <class TBase = TBaseRequetesEssai>
class TEssaiRequetes : public ::testing::Test {
 protected:
  TBaseRequetesPossedee<TBase> Base;

  TRequetesPlaces& Places() const { return *Base->Places; }
  TParametresGrille& Grille() const { return *Base->Grille; }
  TParametresAnnee& Annee() const { return *Base->Annee; }

  // The grid: worked flags by day index, places a day (one-hour places,
  // one per sequence), first day of the week (DayOfWeek, Sunday = 1); the
  // lunch break and free half-days take their defaults, and the year
  // follows the new first day.
  void DefinirGrille(const TypeJoursOuvres& AJoursOuvres, uint32_t APlacesParJour,
                     uint32_t APremierJour = CLundi) {
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays();
    n.JoursOuvres = AJoursOuvres;
    n.PremierJourSemaine = APremierJour;
    n.PlacesParSequence = 1;
    n.SequencesParJour = APlacesParJour;
    n.DureeSequence = TypeDuree(60.0 / 1440);
    Grille().InitialiserDepuisGrille(n);
    Annee().CalculerValeursDerivees();
  }

  // The year's first and last dates.
  void DefinirAnnee(TDateTime APremiere, TDateTime ADerniere) {
    Annee().SetPremiereDate(APremiere);
    Annee().SetDerniereDate(ADerniere);
  }
  // From APremiere to the last day of week ASemaines.
  void DefinirAnneeSemaines(TDateTime APremiere, uint32_t ASemaines) {
    DefinirAnnee(APremiere, Grille().DebutSemaineDeDate(APremiere) + (7.0 * ASemaines - 1));
  }

  uint32_t AjouterJourFerie(TDateTime ADebut, TDateTime AFin, UStringView ALibelle = u"Férié") {
    TypeJourFerie r;
    Base->JoursFeries->InitialiserArticle(&r);
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    r.Libelle = UString(ALibelle);
    return Base->JoursFeries->CreerArticle(r);
  }

  // The label of a slot's start or end from its text ("8h30"); its time is
  // read from the text.
  uint32_t AjouterLibelleHoraire(uint32_t APlace, TypePositionPlage APosition, UStringView ATexte) {
    TypeLibelleHoraire r;
    Base->LibellesHoraires->InitialiserArticle(&r);
    r.PlaceDansJour = APlace;
    r.PositionPlage = APosition;
    r.StrHoraire = UString(ATexte);
    r.Horaire = TXiLibelleHoraire::HoraireDeTexte(ATexte);
    return Base->LibellesHoraires->CreerArticle(r);
  }
  // Back-to-back slots of AMinutesPlace minutes from AHeureDebut o'clock
  // (each slot's start and end labelled) over the grid's places of a day.
  void DefinirHorairesReguliers(uint32_t AHeureDebut = 8, uint32_t AMinutesPlace = 60) {
    const auto Texte = [](uint32_t AMinutes) {
      return U(std::to_string(AMinutes / 60) + "h" + std::to_string(AMinutes % 60));
    };
    for (uint32_t s = 0; s < Grille().GetPlacesParJour(); ++s) {
      const uint32_t LDebut = AHeureDebut * 60 + s * AMinutesPlace;
      AjouterLibelleHoraire(s, H_Debut, Texte(LDebut));
      AjouterLibelleHoraire(s, H_Fin, Texte(LDebut + AMinutesPlace));
    }
  }

  // A transaction on the parameter sets (roll it back or commit it).
  IPtr<ITransactionBase> DebuterTransaction() { return Base->Transactions->DebuterTransaction(0); }
};

}  // namespace tessaron::base_requetes_essai
