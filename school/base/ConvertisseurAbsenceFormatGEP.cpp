#include "school/base/ConvertisseurAbsenceFormatGEP.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "database/ParametresBase.h"
#include "database/ServiceBaseXi.h"
#include "database/TransactionBaseXi.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/settings/ServiceSco_ParametresGrille.h"
#include "school/interfaces/structure/ServiceSco_LibelleHoraire.h"
#include "school/interfaces/structure/ServiceSco_SequenceHoraire.h"
#include "school/interfaces/timetable/ServiceSco_ReplacementCours.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

namespace {

// Runs AAppel, ignoring its failure.
template <class F>
void IgnorerEchecAbsencesGEP(F&& AAppel) {
  try {
    AAppel();
  } catch (const std::exception&) {
  }
}

constexpr int32_t KMinutesParJourGEP = 24 * 60;

// The minutes since midnight of a date's time of day.
int32_t MinutesDansJourGEP(TDateTime ADate) {
  const double LJour = std::floor(ADate.Valeur);
  const auto m = static_cast<int32_t>(std::lround((ADate.Valeur - LJour) * KMinutesParJourGEP));
  return std::min(m, KMinutesParJourGEP - 1);
}

}  // namespace

void TConvertisseurAbsenceFormatGEPAvant24::Executer() {
  // The tables' transaction leaves the parameter sets out: the grid, which
  // the conversion changes, is kept apart.
  TInfosRollbackParametresBase LGrille(FBaseXiSco->ParametresGrille()->NomInfoRollback(),
                                       FBaseXiSco->ParametresGrille());
  LGrille.SerialiserParametres();
  TypeTransactionBaseXi LTransaction;
  TSetupBaseXi::DebuterTransaction(FBaseXiSco, LTransaction);
  try {
    if (!FAbsences.empty() && FBaseXiSco->XiAbsenceEleve()->NbArticles() == 0) {
      const TypeBornesJour LBornes = AdapterGrille();
      for (const TypeAbsenceFormatGEPAvant24& a : FAbsences)
        Proteger(Format(u"Absence %d", {a.Ident}), [&] { ConvertirAbsence(a, LBornes); });
      IgnorerEchecAbsencesGEP([&] {
        ServiceRequis<IServiceAbsenceEleve>(FBaseXiSco)->ConvertirSuivantJoursOuvresEtFeries(true);
      });
      IgnorerEchecAbsencesGEP([&] {
        ServiceRequis<IServiceRetard>(FBaseXiSco)->ConvertirSuivantJoursOuvresEtFeries();
      });
    }
    LTransaction.Commit();
  } catch (...) {
    if (LTransaction.EstOuverte()) LTransaction.Rollback();
    LGrille.Rollback(false);
    throw;
  }
}

TConvertisseurAbsenceFormatGEPAvant24::TypeBornesJour
TConvertisseurAbsenceFormatGEPAvant24::AdapterGrille() {
  TParametresGrille* LGrille = FBaseXiSco->ParametresGrille();
  std::optional<double> LDebutMatin;
  double LFinMatin = 0, LFinApresMidi = 0;
  for (const TypeSequenceAbsenceAvant24& s : FSequences) {
    if (s.GenreSequence == GSG_Matin) {
      LDebutMatin = LDebutMatin ? std::min(*LDebutMatin, s.HeureDebutSequence.Valeur)
                                : s.HeureDebutSequence.Valeur;
      LFinMatin = std::max(LFinMatin, s.HeureFinSequence.Valeur);
    } else if (s.GenreSequence == GSG_ApresMidi) {
      LFinApresMidi = std::max(LFinApresMidi, s.HeureFinSequence.Valeur);
    }
  }
  TypeBornesJour b;
  b.PremiereHeure = LDebutMatin ? MinutesDansJourGEP(*LDebutMatin) / 60 : 0;
  // The ends rounded up to the next whole hour.
  auto HeureSuperieure = [](double AHeure) { return (MinutesDansJourGEP(AHeure) + 59) / 60; };
  const int32_t LHeureFinMatin = HeureSuperieure(LFinMatin);
  b.DerniereHeure = HeureSuperieure(LFinApresMidi);
  const uint32_t LPlacesParJourAvant = LGrille->GetPlacesParJour();

  IPtr<IServiceParametresGrille> LService;
  IgnorerEchecAbsencesGEP([&] { LService = ServiceRequis<IServiceParametresGrille>(FBaseXiSco); });
  if (LService) {
    for (const TypeAbsenceFormatGEPAvant24& a : FAbsences) {
      if (LGrille->GetPlacesParSequence() > 5) break;
      const int32_t LMinute = MinutesDansJourGEP(a.DateHeureDebut) % 60;
      if (LMinute % 30 != 0)
        IgnorerEchecAbsencesGEP(
            [&] { LService->ModifierPlacesParSequence(LMinute % 15 == 0 ? 4 : 6); });
    }
    const int32_t LSequences = b.DerniereHeure - b.PremiereHeure;
    IgnorerEchecAbsencesGEP([&] {
      LService->ModifierSequencesParJour(LSequences > 0 ? static_cast<uint32_t>(LSequences) : 10);
    });
    IgnorerEchecAbsencesGEP([&] {
      const uint32_t LPlacesParJour = LGrille->GetPlacesParJour();
      const int32_t LHeuresMatin = LHeureFinMatin - b.PremiereHeure;
      uint32_t LLimite = LPlacesParJour / 2;
      if (LHeuresMatin > 0) {
        LLimite = LGrille->GetPlacesParSequence() * static_cast<uint32_t>(LHeuresMatin);
        if (LLimite >= LPlacesParJour && LPlacesParJour > 0) LLimite = LPlacesParJour - 1;
      }
      LService->ModifierPlaceDemiJourneeAbsence(LLimite);
    });
    if (LGrille->GetPlacesParJour() != LPlacesParJourAvant) {
      IgnorerEchecAbsencesGEP([&] {
        TXiCours* LCours = FBaseXiSco->XiCours();
        std::vector<uint32_t> LNumeros;
        for (int32_t i = 1; i <= LCours->NbArticles(); ++i)
          LNumeros.push_back(LCours->NumeroDeRang(i));
        ServiceRequis<IServiceReplacementCours>(FBaseXiSco)
            ->ReplacerSurGrilleTableau(TDateTime(), LNumeros, 3);
      });
      IgnorerEchecAbsencesGEP([&] { LService->ModifierGrilleImposeeparKIV(false); });
    }
  }
  if (!LGrille->GetGrilleImposeeparKIV()) {
    IgnorerEchecAbsencesGEP([&] {
      TXiSequenceHoraire* LTable = FBaseXiSco->XiSequenceHoraire();
      std::vector<TypeSequenceHoraire> LSequences;
      for (int32_t i = 1; i <= LTable->NbArticles(); ++i)
        LSequences.push_back(LTable->Article(LTable->NumeroDeRang(i)));
      std::sort(LSequences.begin(), LSequences.end(),
                [](const TypeSequenceHoraire& x, const TypeSequenceHoraire& y) {
                  return x.Sequence < y.Sequence;
                });
      ServiceRequis<IServiceSequenceHoraire>(FBaseXiSco)->InitialiserSequencesDepuis(LSequences);
    });
    IgnorerEchecAbsencesGEP([&] {
      ServiceRequis<IServiceLibelleHoraire>(FBaseXiSco)
          ->InitialiserParDefaut(TDateTime(b.PremiereHeure / 24.0));
    });
  }
  return b;
}

int32_t TConvertisseurAbsenceFormatGEPAvant24::PlaceDansJour(TDateTime ADate,
                                                             const TypeBornesJour& ABornes) const {
  const TParametresGrille* LGrille = FBaseXiSco->ParametresGrille();
  const int32_t LMinutes = MinutesDansJourGEP(ADate);
  if (LMinutes < ABornes.PremiereHeure * 60) return 0;
  if (LMinutes > ABornes.DerniereHeure * 60 && ABornes.DerniereHeure > ABornes.PremiereHeure)
    return static_cast<int32_t>(LGrille->GetPlacesParJour());
  const auto LDureePlace =
      static_cast<int32_t>(std::max<uint32_t>(LGrille->GetDureePlaceEnMinutes(), 1));
  return static_cast<int32_t>(LGrille->GetPlacesParSequence()) *
             (LMinutes / 60 - ABornes.PremiereHeure) +
         (LMinutes % 60) / LDureePlace;
}

void TConvertisseurAbsenceFormatGEPAvant24::ConvertirAbsence(
    const TypeAbsenceFormatGEPAvant24& AAbsence, const TypeBornesJour& ABornes) {
  const double LPremiereDate = std::floor(FBaseXiSco->ParametresAnnee()->GetPremiereDate().Valeur);
  if (AAbsence.DateHeureDebut.Valeur < LPremiereDate ||
      AAbsence.DateHeureFin.Valeur >= LPremiereDate + 365)
    return;
  const TRequetesPlaces* LPlaces = FBaseXiSco->RequetesPlaces();
  IPtr<IDonneesAbsencesAvant24> LDonnees = ServiceRequis<IDonneesAbsencesAvant24>(FBaseXiSco);
  const int32_t LPlaceDebut = LPlaces->PremierePlaceAbsolueDeDate(AAbsence.DateHeureDebut) +
                              PlaceDansJour(AAbsence.DateHeureDebut, ABornes);
  if (AAbsence.Genre != GAG_Absence) {
    const int32_t LDuree = std::max(
        1, MinutesDansJourGEP(AAbsence.DateHeureFin) - MinutesDansJourGEP(AAbsence.DateHeureDebut));
    const uint32_t LMotif =
        AAbsence.NumeroMotif ? AAbsence.NumeroMotif : LDonnees->MotifRetardParDefaut();
    if (LDonnees->RetardExiste(AAbsence.NumeroEleve, LPlaceDebut)) return;
    uint32_t LCree = 0;
    ServiceRequis<IServiceRetard>(FBaseXiSco)
        ->Creer(AAbsence.NumeroEleve, static_cast<uint32_t>(LPlaceDebut), LMotif,
                static_cast<uint32_t>(LDuree), 0, LCree);
    return;
  }
  const int32_t LPlaceFin = LPlaces->PremierePlaceAbsolueDeDate(AAbsence.DateHeureFin) +
                            PlaceDansJour(AAbsence.DateHeureFin, ABornes) - 1;
  const uint32_t LMotif =
      AAbsence.NumeroMotif ? AAbsence.NumeroMotif : LDonnees->MotifAbsenceParDefaut();
  uint32_t LCree = 0;
  TypeAbsenceEleve LAbsence;
  FBaseXiSco->XiAbsenceEleve()->ValeursParDefaut(LAbsence);
  LAbsence.NumeroEleve = AAbsence.NumeroEleve;
  LAbsence.PlaceDebut = static_cast<uint32_t>(LPlaceDebut);
  LAbsence.PlaceFin = static_cast<uint32_t>(LPlaceFin);
  LAbsence.NumeroMotif = LMotif;
  ServiceRequis<IServiceAbsenceEleve>(FBaseXiSco)->Creer(LAbsence, true, LCree);
  if (!LCree || !FBaseXiSco->XiAbsenceEleve()->ArticleExiste(LCree)) return;
  const auto t = static_cast<int32_t>(std::nearbyint(AAbsence.DjAjustees * 100.0f));
  int32_t LCalculees = 0;
  TypeModeCalculDJBulletin LMode = DJBrute;
  // Hundredths in both modes: the raw count comes times 100.
  ServiceRequis<ICalculDJBulletinAbsenceEleve>(FBaseXiSco)
      ->CalculerSurGrille(LCree, LCalculees, LMode);
  if (t != LDonnees->DJBulletinStocke(LCree) && t != LCalculees)
    ServiceRequis<IServiceAbsenceEleve>(FBaseXiSco)->ModifierDJBulletin(LCree, t, Personnalise);
}

}  // namespace tessaron
