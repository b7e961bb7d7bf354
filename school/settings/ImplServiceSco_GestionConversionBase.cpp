// The conversion of a base to a new weekly grid (IServiceGestionConversionBase).
//
// LancerConversion checks the request and, when the first weekday changes,
// that every normal simple or father course keeps whole periods of its
// calendar; then the base is archived (a failed archive refuses the
// conversion: the archive is the school's way back). Everything after runs
// in one transaction with the base's publisher blocked: the grid and year
// parameters first, then each table's records in a fixed order, then the
// journal entry and the commit. On a failure the transaction is rolled back
// (its queued notifications with it), the publisher is released, and only
// then the failure entry is written, in a transaction of its own, without
// hiding the first exception.
//
// The record conversions whose owners are not served yet refuse the
// conversion ("Service non recensé") when their table holds records, so
// that no record is left in the old grid's coordinates. Main thread only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/ActionsApresValidation.h"
#include "database/ActionsFinTransaction.h"
#include "database/IndexXi.h"
#include "database/PorteeTransaction.h"
#include "database/PublishSubscribeStd.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/Mathematique.h"
#include "invocation/InvocateurMultipleCS.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/I_AdminGestionArchivageSauvegarde.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/NotifSco_Cache.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_HoraireSession.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_GestionDEP.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/settings/NotifSco_Grille.h"
#include "school/interfaces/settings/ServiceSco_GestionConversionBase.h"
#include "school/interfaces/settings/ServiceSco_InformationBase.h"
#include "school/interfaces/structure/ServiceSco_GestionGAEV.h"
#include "school/interfaces/structure/ServiceSco_JourFerie.h"
#include "school/interfaces/structure/ServiceSco_TrajetSite.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_NaturePunition.h"
#include "school/model/life/TableSco_ProgrammationPunition.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/ParametresSite.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_TrajetSite.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_Recreation.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/queries/life/RequetesAbsenceEleve.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/settings/ConversionBase.h"
#include "school/settings/ReplaceurCours.h"
#include "school/structure/EtapesSuppression.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ConvArchivageImpossible,
                  u"Conversion refusée : la base ne peut pas être archivée (%s)");

namespace conversion_base {

// The conversion's transaction scope: the frozen old grid, the conversion
// functions, and the steps in their order.
class TConversion {
 public:
  TConversion(TBaseXiSco* ABase, const TypeParametresGrilleConversion& ADemande)
      : B(ABase),
        FGrille(*ABase->ParametresGrille()),
        FAnnee(*ABase->ParametresAnnee()),
        FAux(Sauvegarder(ABase), ADemande),
        FAncienDebutJournee(ABase->XiLibelleHoraire()->GetHeure(H_Debut, 0)) {}

  // The old grid and year; the public holidays as the table holds them
  // (nothing changes them before the conversion's end).
  static TParametresSauvegardeConversion Sauvegarder(TBaseXiSco* ABase) {
    TParametresSauvegardeConversion r(*ABase->ParametresGrille(), *ABase->ParametresAnnee());
    r.EstFerie = [t = ABase->XiJourFerie()](int64_t AJour) {
      return t->EstFerie(TDateTime(static_cast<double>(AJour)));
    };
    return r;
  }

  void Executer() {
    ConvertirParametresBase();
    ConvertirEnregistrements();
    Terminer();
  }

 private:
  const TypeGrilleConversion& Ancienne() const { return FAux.Ancienne(); }
  const TypeGrilleConversion& Nouvelle() const { return FAux.Nouvelle(); }
  const TParametresSauvegardeConversion& Sauvegarde() const { return FAux.Sauvegarde(); }
  // An old place in the day expressed in new places, the sequences added at
  // the start counted, floored at 0.
  int64_t PlaceJourCorrespondante(uint32_t APlace) const {
    return std::max<int64_t>(
        0, static_cast<int64_t>(FAux.DureeCorrespondante(APlace)) + FAux.DecalageSequencesDebut());
  }

  // --- The grid and year parameters.

  void ConvertirParametresBase() {
    ConvertirGrille();
    ConvertirPremierJour();
    ConvertirJoursLibres();
    ConvertirDemiPension();
    ConvertirPlaceDemiJourneeAbsence();
    ConvertirPausesSite();
    ConvertirLibellesHoraire();
    // Redrawn by the clients once the conversion is committed, never for
    // one rolled back.
    AjouterActionApresValidation(B, [B = B] {
      B->GestionnaireInvocateurs()
          ->GetInvocateurMultipleType<INotifieurCSGrille>()
          ->GetInvocateur()
          ->ApresChangementDefinitionGrille();
    });
  }

  // Each hour label at the new place of its old one (start or end), with
  // its display flags; a label without counterpart goes. The new day's
  // first start, when no old label lands on it, is the old one moved by
  // the sequences added or removed at the start of the day.
  void ConvertirLibellesHoraire() {
    TXiLibelleHoraire* t = B->XiLibelleHoraire();
    std::vector<TypeLibelleHoraire> LNouveaux;
    for (uint32_t n : t->GetNumerosArticles()) {
      TypeLibelleHoraire r = t->Article(n);
      uint32_t LPlace = 0;
      if (FAux.PlaceCorrespondanteLibelle(r.PlaceDansJour, r.PositionPlage, LPlace)) {
        r.PlaceDansJour = LPlace;
        LNouveaux.push_back(r);
      }
    }
    const bool LPremier = std::any_of(LNouveaux.begin(), LNouveaux.end(), [](const auto& r) {
      return r.PlaceDansJour == 0 && r.PositionPlage == H_Debut;
    });
    const double LDebut =
        FAncienDebutJournee.Valeur -
        FAux.Demande().SequencesDebut * static_cast<double>(Nouvelle().DureeSequence);
    if (!LPremier && FAncienDebutJournee.Valeur != 0 && LDebut >= 0) {
      TypeLibelleHoraire r;
      if (!t->LireLibelleHoraire(0, H_Debut, r)) t->ValeursParDefaut(r);
      r.PlaceDansJour = 0;
      r.PositionPlage = H_Debut;
      r.Horaire = TDateTime(LDebut);
      r.StrHoraire = UString();
      LNouveaux.push_back(r);
    }
    for (uint32_t n : t->GetNumerosArticles()) t->Supprimer(n);
    for (TypeLibelleHoraire& r : LNouveaux) t->CreerArticle(r);
  }

  void ConvertirGrille() {
    const TypeGrilleConversion& n = Nouvelle();
    FGrille.SetDureeSequence(n.DureeSequence);
    FGrille.SetPlacesParSequence(n.PlacesParSequence);
    FGrille.SetSequencesParJour(n.SequencesParJour);
    for (int32_t i = 0; i < 7; ++i)
      FGrille.SetJoursOuvres(i, n.JoursOuvres[static_cast<size_t>(i)]);
  }

  // The year follows the grid's first weekday; the weeks it gains take the
  // alternation opposite to the week before them (week A after none).
  void ConvertirPremierJour() {
    const TypeDomaine LAvant = FAnnee.GetDomaineAnneeScolaire();
    FGrille.SetPremierJourSemaine(Nouvelle().PremierJourSemaine);
    const TypeDomaine LAjoutees = FAnnee.GetDomaineAnneeScolaire() - LAvant;
    if (LAjoutees.EstVide()) return;
    using enum TypeFrequencePlace;
    TypeDomainesFrequences f;
    for (int32_t i = 0; i < 3; ++i) f[static_cast<size_t>(i)] = FAnnee.GetDomaineFrequence(i);
    for (int32_t s : LAjoutees.ToDynArray()) {
      f[f[QZ1].Contient(s - 1) ? QZ2 : QZ1].AjouterSemaine(s);
      f[H].AjouterSemaine(s);
    }
    for (int32_t i = 0; i < 3; ++i) FAnnee.SetDomaineFrequence(i, f[static_cast<size_t>(i)]);
  }

  // Each old working day that is still worked keeps its free half-days
  // under its new day index; every other day has none.
  void ConvertirJoursLibres() {
    for (int32_t d = 0; d < 2; ++d)
      for (int32_t j = 0; j < 7; ++j) FGrille.SetJoursLibres(d, j, false);
    const TypeDemiJoursLibres& LAnciens = Sauvegarde().JoursLibres();
    for (uint32_t i = 0; i < 7; ++i) {
      const uint32_t k =
          (i + Ancienne().PremierJourSemaine + 7 - Nouvelle().PremierJourSemaine) % 7;
      if (!Ancienne().EstJourOuvre(i) || !Nouvelle().EstJourOuvre(k)) continue;
      for (size_t d = 0; d < 2; ++d)
        FGrille.SetJoursLibres(static_cast<int32_t>(d), static_cast<int32_t>(k), LAnciens[d][i]);
    }
  }

  void ConvertirDemiPension() {
    const TypeInfosDemiPension& a = Sauvegarde().DemiPension();
    const int64_t ppj = Nouvelle().PlacesParJour();
    const int64_t pps = Nouvelle().PlacesParSequence;
    TypeInfosDemiPension n = a;
    if (Sauvegarde().JourneeContinue()) {
      for (auto& s : n.Services)
        s.Debut = static_cast<uint32_t>(ppj), s.Fin = static_cast<uint32_t>(ppj + 1);
    } else {
      int64_t LDebut = PlaceJourCorrespondante(a.DebutDemiPension);
      int64_t LFin = PlaceJourCorrespondante(a.FinDemiPension);
      if (LDebut >= ppj) LDebut = ppj / 2;
      if (LFin == 0 || LFin > ppj) LFin = LDebut + pps;
      n.DebutDemiPension = static_cast<uint32_t>(LDebut);
      n.FinDemiPension = static_cast<uint32_t>(LFin);
      for (size_t i = 0; i < 4; ++i) {
        int64_t d = std::clamp(PlaceJourCorrespondante(a.Services[i].Debut), LDebut, LFin);
        int64_t f = std::clamp(PlaceJourCorrespondante(a.Services[i].Fin), LDebut, LFin);
        if (f <= d) f = d + 1;
        n.Services[i].Debut = static_cast<uint32_t>(d);
        n.Services[i].Fin = static_cast<uint32_t>(f);
      }
    }
    FGrille.SetActivationDemiPension(n.ActivationDemiPension);
    FGrille.SetActivationRepartitionDemiPension(n.ActivationRepartitionDemiPension);
    FGrille.SetDebutDemiPension(n.DebutDemiPension);
    FGrille.SetFinDemiPension(n.FinDemiPension);
    for (int32_t i = 0; i < 4; ++i) {
      const TypeServiceDemiPension& s = n.Services[static_cast<size_t>(i)];
      FGrille.SetDebutServiceDemiPension(i, s.Debut);
      FGrille.SetFinServiceDemiPension(i, s.Fin);
      FGrille.SetEffectifServiceDemiPension(i, s.Effectif);
      FGrille.SetServiceDemiPensionActif(i, s.Actif);
    }
    FGrille.SetJourneeContinue(Sauvegarde().JourneeContinue());
  }

  // Half a day (and a sequence more when it fits) when the old boundary
  // has no place in the new day.
  void ConvertirPlaceDemiJourneeAbsence() {
    const int64_t ppj = Nouvelle().PlacesParJour();
    int64_t p = PlaceJourCorrespondante(Sauvegarde().PlaceDemiJourneeAbsence());
    if (p == 0 || p >= ppj) {
      p = ppj / 2;
      if (p + Nouvelle().PlacesParSequence < ppj) p += Nouvelle().PlacesParSequence;
    }
    FGrille.SetPlaceDemiJourneeAbsence(static_cast<uint32_t>(p));
  }

  void ConvertirPausesSite() {
    TParametresSite* s = B->ParametresSite();
    const int64_t ppj = Nouvelle().PlacesParJour();
    for (int32_t i = 0; i < CNombrePausesSite; ++i) {
      const auto g = static_cast<TypeGenrePauseSite>(i);
      const int32_t LAncienne = s->GetPositionPause(g);
      const int64_t v = static_cast<int64_t>(FAux.DureeCorrespondante(
                            static_cast<uint32_t>(std::max(LAncienne, 0)))) +
                        FAux.DecalageSequencesDebut();
      s->SetPositionPause(
          g, static_cast<int32_t>(std::clamp<int64_t>(v, 1, std::max<int64_t>(ppj - 1, 1))));
    }
  }

  // --- The records, in the base's order.

  // A step whose owner is not served: the conversion cannot carry the
  // table's records, so it refuses when there are some.
  template <class X>
  static void NonServi(X* ATable, const char16_t* AProprietaire) {
    if (ATable->NbArticles() > 0) RefuserServiceNonRecense(AProprietaire);
  }

  void ConvertirEnregistrements() {
    ConvertirRecreations();
    ConvertirPeriodesCalendrier();
    ConvertirSessions();
    PlanifierTousCours();
    ConvertirTrajets();
    ConvertirAnnulations();
    ConvertirContraintesMatiere();
    ConvertirCoursPrevisionnels();
    ConvertirProfesseursPrevisionnels();
    ConvertirStructuresPrevisionnelles();
    ConvertirContraintes(B->XiContraintesClasse());
    ConvertirContraintes(B->XiContraintesProfesseur());
    ConvertirEtiquettes();
    ConvertirSubstituts();
    ConvertirRelationsRessources();
    ConvertirDurees(B->XiRelationMatiereMEF(), &TypeRelationMatiereMEF::DureeMinimum,
                    &TypeRelationMatiereMEF::DureeMaximum, &TypeRelationMatiereMEF::DureeDedoublee,
                    &TypeRelationMatiereMEF::DureeClasseEtablissement,
                    &TypeRelationMatiereMEF::DureeDedoubleeEtablissement,
                    &TypeRelationMatiereMEF::DureeReduiteEtablissement);
    ConvertirDurees(B->XiServicePrevisionnel(), &TypeServicePrevisionnel::DureeClasse,
                    &TypeServicePrevisionnel::DureeDedoublee,
                    &TypeServicePrevisionnel::DureeReduite);
    ConvertirMemos();
    ConvertirDisponibilites();
    ConvertirAbsencesRessources();
    ConvertirIndisponibilitesConseils();
    ReplacerCours();
    ConvertirVieScolaire();
  }

  // --- Breaks.

  // Each break at its new place; one whose place is still held waits at a
  // temporary place (from 4294967295 down) until every break has moved. A
  // break past the day is deleted, but for the two initial breaks, which go
  // to the day's nearest end. Two breaks on one place: the first keeps it,
  // the user's other is deleted (an initial break is never deleted: it takes
  // the nearest free place).
  void ConvertirRecreations() {
    TXiRecreation* t = B->XiRecreation();
    if (t->NbArticles() == 0) return;
    IPtr<IServiceRecreation> s = ServiceRequis<IServiceRecreation>(B);
    const int64_t J = Nouvelle().PlacesParJour();
    uint32_t LTemporaire = std::numeric_limits<uint32_t>::max();
    std::map<int64_t, std::vector<uint32_t>> LDedans, LDehors;
    const auto Initiale = [&](uint32_t n) {
      const TypeOrigineCreationRecre o = t->Article(n).OrigineCreation;
      return o == OCR_Matin || o == OCR_ApresMidi;
    };
    const auto Attendre = [&](uint32_t n) { s->ModifierPlace(n, LTemporaire--); };
    for (uint32_t n : t->GetNumerosArticles()) {
      if (!t->ArticleExiste(n)) continue;
      const int64_t k = static_cast<int64_t>(FAux.DureeCorrespondante(t->Article(n).Place)) +
                        FAux.DecalageSequencesDebut();
      if (k < 0 || k > J) {
        if (!Initiale(n)) {
          s->Supprimer(n);
          continue;
        }
        LDehors[k].push_back(n);
        Attendre(n);
        continue;
      }
      const uint32_t LOccupant = t->RecreationAPlace(static_cast<uint32_t>(k));
      if (LOccupant == 0 || LOccupant == n) {
        if (LOccupant == 0) s->ModifierPlace(n, static_cast<uint32_t>(k));
        continue;
      }
      LDedans[k].push_back(n);
      Attendre(n);
    }
    for (const auto& [k, LRecreations] : LDedans)
      for (uint32_t n : LRecreations) {
        const uint32_t LOccupant = t->RecreationAPlace(static_cast<uint32_t>(k));
        if (LOccupant != 0 && LOccupant != n) {
          if (!Initiale(n)) {
            s->Supprimer(n);
            continue;
          }
          if (!Initiale(LOccupant)) {
            s->Supprimer(LOccupant);
          } else {
            s->ModifierPlaceDePreexistante(n, static_cast<uint32_t>(k));
            continue;
          }
        }
        s->ModifierPlace(n, static_cast<uint32_t>(k));
      }
    for (const auto& [k, LRecreations] : LDehors)
      for (uint32_t n : LRecreations)
        s->ModifierPlaceDePreexistante(n, k < 0 ? 0 : static_cast<uint32_t>(J));
  }

  // --- Courses.

  // The plan of every course: the normal fathers first (their sons read
  // them), then every other course by number.
  void PlanifierTousCours() {
    TXiCours* t = B->XiCours();
    TypeDomainesFrequences f;
    for (int32_t i = 0; i < 3; ++i) f[static_cast<size_t>(i)] = FAnnee.GetDomaineFrequence(i);
    const auto Planifier = [&](uint32_t n, const TypeCours& c) {
      auto [it, LNouveau] = FPlans.try_emplace(n, TypePlaceDureeOperation::DepuisCours(n, c));
      if (!LNouveau) return;
      const TypePlaceDureeOperation* LPere = nullptr;
      if (c.Parente == TypeParenteCours::CoursFils) {
        auto p = FPlans.find(c.NumeroCoursPere);
        if (p != FPlans.end()) LPere = &p->second;
      }
      if (c.StatutCours == TypeStatutCours::ConseilDeClasse)
        PlanifierConseil(n, it->second);
      else
        FAux.PlanifierCours(it->second, c.Parente, LPere, f);
    };
    const std::vector<uint32_t> LCours = t->GetNumerosArticles();
    for (uint32_t n : LCours) {
      const TypeCours& c = t->Article(n);
      if (c.StatutCours == TypeStatutCours::EnseignementNormal &&
          c.Parente == TypeParenteCours::CoursPere)
        Planifier(n, c);
    }
    for (uint32_t n : LCours) Planifier(n, t->Article(n));
  }

  // A council course at its place in its converted session, unplaced
  // (65535) when the session could not keep its councils' places; its
  // duration in the session's new places.
  void PlanifierConseil(uint32_t ACours, TypePlaceDureeOperation& APlan) {
    APlan.Place = 65535;
    APlan.Duree = APlan.FAncienneDuree;
    const uint32_t LConseil = B->XiConseilDeClasse()->ChercherParCours(ACours);
    const uint32_t LSession = LConseil ? B->XiConseilDeClasse()->GetNumeroSession(LConseil) : 0;
    auto it = FSessions.find(LSession);
    if (it == FSessions.end()) return;
    const TSessionConseilConversion& a = it->second;
    const TypeSessionConseil& n = B->XiSessionConseil()->Article(LSession);
    if (a.DateDebut.Valeur != 0 && a.DureeParJour != 0 && !a.ForceDepositionnement)
      APlan.Place = PlaceCorrespondanteDansSessionConseil(a.DureeParJour, a.PlacesParSequence,
                                                          APlan.FAnciennePlace, a.DateDebut,
                                                          n.PlacesParSequence, n.DureeParJour);
    APlan.Duree =
        PlacesSession(APlan.FAncienneDuree, a.PlacesParSequence, n.PlacesParSequence, false);
  }

  // --- Class-council sessions.

  // The old geometry of a session, kept for its councils and their
  // unavailabilities.
  struct TSessionConseilConversion {
    TDateTime DateDebut;
    uint32_t PlacesParSequence = 0;
    uint32_t DureeParJour = 0;
    bool ForceDepositionnement = false;
  };

  // A count of session places of (old sequence / AAnciennes) in places of
  // (new sequence / ANouvelles): rounded down (a positive count below one
  // place gives one), or up.
  uint32_t PlacesSession(uint32_t AValeur, uint32_t AAnciennes, uint32_t ANouvelles,
                         bool AParExces) const {
    if (AValeur == 0 || AAnciennes == 0 || ANouvelles == 0) return AValeur;
    const double q = static_cast<double>(AValeur) * static_cast<double>(Ancienne().DureeSequence) *
                     ANouvelles / (static_cast<double>(Nouvelle().DureeSequence) * AAnciennes);
    if (!std::isfinite(q)) return AValeur;
    int64_t r = TMethodesMathematique::PartieEntiere(q);
    if (AParExces && TMethodesMathematique::PartieEntiere(q + 1 - 1e-9) > r) ++r;
    return static_cast<uint32_t>(std::max<int64_t>(r, AParExces ? 0 : 1));
  }

  static int64_t JourDe(TDateTime ADate) { return static_cast<int64_t>(std::floor(ADate.Valeur)); }
  bool OuvreAncien(int64_t AJour) const {
    return Ancienne().EstJourOuvre(
        static_cast<uint32_t>(((AJour - Sauvegarde().DebutPremiereSemaine()) % 7 + 7) % 7));
  }
  bool OuvreNouveau(int64_t AJour) const {
    return Nouvelle().EstJourOuvre(
        static_cast<uint32_t>(((AJour - FAux.DebutPremiereSemaineNouvelle()) % 7 + 7) % 7));
  }
  int64_t PremierJourAnnee() const { return JourDe(FAnnee.GetPremiereDate()); }
  int64_t DernierJourAnnee() const { return JourDe(FAnnee.GetDerniereDate()); }
  // The day reached from AJour by AJours worked days of the old grid.
  int64_t AvancerJoursOuvresAnciens(int64_t AJour, int64_t AJours) const {
    for (int64_t k = 0; k < AJours;) {
      ++AJour;
      if (OuvreAncien(AJour)) ++k;
    }
    return AJour;
  }

  uint32_t PlaceCorrespondanteDansSessionConseil(uint32_t Dsrc, uint32_t Psrc, uint32_t A,
                                                 TDateTime T, uint32_t Pdst, uint32_t Ddst) const {
    if (Dsrc == 0) return 65535;
    const int64_t LDebut = JourDe(T);
    const int64_t d = AvancerJoursOuvresAnciens(LDebut, A / Dsrc);
    if (!OuvreNouveau(d) || d < PremierJourAnnee() || d > DernierJourAnnee()) return 65535;
    int64_t LA = A;
    if (LDebut < PremierJourAnnee()) LA -= int64_t(Dsrc) * (PremierJourAnnee() - LDebut);
    int64_t r = PlacesSession(static_cast<uint32_t>(std::max<int64_t>(LA, 0)), Psrc, Pdst, true);
    const int64_t x0 = std::max(PremierJourAnnee(), LDebut);
    for (int64_t x = x0; x == x0 || x < d; ++x) {
      if (OuvreAncien(x) && !OuvreNouveau(x)) r -= Ddst;
      if (!OuvreAncien(x) && OuvreNouveau(x)) r += Ddst;
    }
    return r < 0 || r >= 65535 ? 65535 : static_cast<uint32_t>(r);
  }

  // The rank (from 1) of the day AJour among the new worked days from AF.
  int64_t ConvertirDateEnJourDansDestination(int64_t AF, int64_t AJour) const {
    int64_t x = std::clamp(AJour, PremierJourAnnee(), DernierJourAnnee());
    while (!OuvreNouveau(x) && x <= DernierJourAnnee()) ++x;
    int64_t c = 0;
    for (int64_t j = std::max(PremierJourAnnee(), AF); j <= x; ++j) {
      if (OuvreAncien(j)) ++c;
      if (OuvreAncien(j) && !OuvreNouveau(j)) --c;
      if (!OuvreAncien(j) && OuvreNouveau(j)) ++c;
    }
    return c;
  }

  bool PlageCorrespondanteDansSessionConseil(uint32_t Dsrc, uint32_t Psrc, uint32_t& S, uint32_t& E,
                                             TDateTime T, uint32_t Pdst, uint32_t Ddst) const {
    if (Dsrc == 0 || Ddst == 0) return false;
    const int64_t LDebut = JourDe(T);
    int64_t s = S % Dsrc;
    const int64_t dS = AvancerJoursOuvresAnciens(LDebut, S / Dsrc);
    if (!OuvreNouveau(dS) || dS < PremierJourAnnee()) s = 0;
    const int64_t k = ConvertirDateEnJourDansDestination(LDebut, dS);
    int64_t s2 = 0;
    int64_t LS = 65535, LE = 65535;
    if (k >= 1) {
      s2 = PlacesSession(static_cast<uint32_t>(s), Psrc, Pdst, true);
      LS = int64_t(Ddst) * (k - 1) + s2;
    }
    int64_t e = E % Dsrc;
    const int64_t dE = AvancerJoursOuvresAnciens(LDebut, E / Dsrc);
    if (!OuvreNouveau(dE)) e = -1;
    const int64_t m = ConvertirDateEnJourDansDestination(LDebut, dE);
    if (m > 1 || (m == 1 && e >= 0)) {
      const int64_t LFinJour =
          e < 0 ? int64_t(Ddst) - 1
                : int64_t(PlacesSession(static_cast<uint32_t>(e + 1), Psrc, Pdst, false)) - 1;
      LE = int64_t(Ddst) * (m - 1) + std::max(s2, LFinJour);
    } else {
      LS = 65535;
    }
    if (LS >= 65535 || LE >= 65535 || LE < LS) return false;
    S = static_cast<uint32_t>(LS);
    E = static_cast<uint32_t>(LE);
    return true;
  }

  // Each session on the new grid: its places per sequence kept when a
  // session place keeps its length, else chosen among 6, 4, 2 and 1 (its
  // councils then unplaced when the length changed, its hours reset); its
  // dates within the year and on new worked days.
  void ConvertirSessions() {
    TXiSessionConseil* t = B->XiSessionConseil();
    if (t->NbArticles() == 0) return;
    const uint32_t LAncienneSequence = static_cast<uint32_t>(
        std::llround(static_cast<double>(Ancienne().DureeSequence) * KMinutesParJour));
    const uint32_t S = static_cast<uint32_t>(
        std::llround(static_cast<double>(Nouvelle().DureeSequence) * KMinutesParJour));
    const uint32_t LPps = Nouvelle().PlacesParSequence;
    for (uint32_t LNumero : t->GetNumerosArticles()) {
      TypeSessionConseil r = t->Article(LNumero);
      TSessionConseilConversion& a = FSessions[LNumero];
      a.DateDebut = r.DateDebut;
      a.PlacesParSequence = r.PlacesParSequence;
      a.DureeParJour = r.DureeParJour;
      const uint32_t n0 = std::max<uint32_t>(r.PlacesParSequence, 1);
      const uint32_t L = LAncienneSequence / n0;
      const bool LInterdit = (n0 == 4 && LPps == 6) || (n0 == 6 && LPps == 4);
      uint32_t n = n0;
      bool LChoisi = false;
      if (S % n0 != 0 || S / n0 != L || LInterdit) {
        LChoisi = true;
        n = 1;
        int64_t LEcart = -1;
        for (uint32_t c : {6u, 4u, 2u, 1u}) {
          if (S % c != 0 || (c == 4 && LPps == 6) || (c == 6 && LPps == 4)) continue;
          const int64_t e = std::llabs(int64_t(L) - int64_t(S / c));
          if (LEcart < 0 || e < LEcart) LEcart = e, n = c;
        }
        if (S / n != L) a.ForceDepositionnement = true;
      }
      r.DureeParJour = PlacesSession(r.DureeParJour, n0, n, false);
      if (r.DureeParDefaut != 0) r.DureeParDefaut = PlacesSession(r.DureeParDefaut, n0, n, false);
      r.PlacesParSequence = n;
      if (r.PlaceRelativeAEdT != 0) {
        const double v = r.PlaceRelativeAEdT * static_cast<double>(Ancienne().DureePlace()) /
                         static_cast<double>(Nouvelle().DureePlace());
        const int64_t w =
            int64_t(TMethodesMathematique::PartieEntiere(v)) + FAux.DecalageSequencesDebut();
        if (w >= 0) {
          r.PlaceRelativeAEdT = static_cast<uint32_t>(w);
        } else {
          r.PlaceRelativeAEdT = 0;
          a.ForceDepositionnement = true;
        }
      }
      int64_t LDebut = std::max(JourDe(r.DateDebut), PremierJourAnnee());
      int64_t LFin = std::min(JourDe(r.DateFin), DernierJourAnnee());
      while (!OuvreNouveau(LDebut) && LDebut <= LFin) ++LDebut;
      while (!OuvreNouveau(LFin) && LFin >= LDebut) --LFin;
      r.DateDebut = TDateTime(static_cast<double>(LDebut));
      r.DateFin = TDateTime(static_cast<double>(std::max(LFin, LDebut)));
      r.JoursDansSession = 0;
      if (LDebut <= LFin)
        for (int64_t j = LDebut; j <= LFin; ++j) r.JoursDansSession += OuvreNouveau(j) ? 1 : 0;
      r.PlacesDansSession = r.JoursDansSession * r.DureeParJour;
      t->Modifier(LNumero, r);
      if (LChoisi)
        ServiceRequis<IServiceHoraireSession>(B)->ReinitialiserHorairesPourUneSession(LNumero);
    }
  }

  // A council's or participant's unavailability within its converted
  // session; one left with no place there is deleted.
  void ConvertirIndisponibilitesConseils() {
    const auto Convertir = [&](uint32_t ASession, uint32_t& S, uint32_t& E) {
      auto it = FSessions.find(ASession);
      if (it == FSessions.end() || it->second.DateDebut.Valeur == 0 || it->second.DureeParJour == 0)
        return true;
      const TSessionConseilConversion& a = it->second;
      const TypeSessionConseil& n = B->XiSessionConseil()->Article(ASession);
      return PlageCorrespondanteDansSessionConseil(a.DureeParJour, a.PlacesParSequence, S, E,
                                                   a.DateDebut, n.PlacesParSequence,
                                                   n.DureeParJour);
    };
    TXiIndisponibiliteConseil* t = B->XiIndisponibiliteConseil();
    if (t->NbArticles() > 0) {
      IPtr<IServiceIndisponibiliteConseil> s = ServiceRequis<IServiceIndisponibiliteConseil>(B);
      for (uint32_t n : t->GetNumerosArticles()) {
        const TypeIndisponibiliteConseil r = t->Article(n);
        uint32_t S = r.PlaceDebut, E = r.PlaceFin;
        if (!Convertir(B->XiConseilDeClasse()->GetNumeroSession(r.NumeroConseil), S, E))
          s->Supprimer(n);
        else if (S != r.PlaceDebut || E != r.PlaceFin)
          s->ModifierPlaces(n, S, E);
      }
    }
    TXiIndisponibiliteParticipantConseil* u = B->XiIndisponibiliteParticipantConseil();
    for (uint32_t n : u->GetNumerosArticles()) {
      TypeIndisponibiliteParticipantConseil r = u->Article(n);
      if (!Convertir(r.NumeroSession, r.PlaceDebut, r.PlaceFin))
        u->Supprimer(n);
      else
        u->Modifier(n, r);
    }
  }

  const TypePlaceDureeOperation* Plan(uint32_t ACours) const {
    auto it = FPlans.find(ACours);
    return it == FPlans.end() ? nullptr : &it->second;
  }
  // The old place of the father of a course (the course's own when it is no
  // son); the unplaced value when the course has no plan.
  uint32_t AnciennePlacePere(uint32_t ACours) const {
    const TypePlaceDureeOperation* p = Plan(ACours);
    if (p) p = Plan(p->FNumeroPere);
    return p ? p->FAnciennePlace : Ancienne().PlacesParSemaine();
  }

  // The courses rewritten from their plans; those that no longer fit the
  // grid or stand in each other's way unplaced or deleted.
  void ReplacerCours() {
    if (FPlans.empty()) return;
    TReplaceurCours(B).ReplacerTousCours([this](uint32_t n, TypeReplacementCours& r) {
      const TypePlaceDureeOperation* p = Plan(n);
      if (!p) return false;
      r.Place = p->Place;
      r.Duree = p->Duree;
      r.DomaineCours = p->DomaineCours;
      r.DomainePotentiel = p->DomainePotentiel;
      r.Periode = p->Periode;
      return true;
    });
  }

  // --- Records of courses.

  // A cancellation keeps the cancelled course's new weeks among its own;
  // none left deletes it.
  void ConvertirAnnulations() {
    TXiAnnulationCours* t = B->XiAnnulationCours();
    if (t->NbArticles() == 0) return;
    IPtr<IServiceAnnulationCoursDirect> s = ServiceRequis<IServiceAnnulationCoursDirect>(B);
    for (uint32_t n : t->GetNumerosArticles()) {
      if (!t->ArticleExiste(n)) continue;
      TypeAnnulationCours r = t->Article(n);
      const TypePlaceDureeOperation* p = Plan(r.NumeroCours);
      if (!p) continue;
      r.DomaineAnnulation =
          FAux.TranslaterDomaineCours(r.DomaineAnnulation, AnciennePlacePere(r.NumeroCours)) *
          p->DomaineCours;
      if (r.DomaineAnnulation.EstVide())
        s->Supprimer(n);
      else
        t->Modifier(n, r);
    }
  }

  // A memo on the course's new weeks; none left removes it.
  void ConvertirMemos() {
    TXiMemoCours* t = B->XiMemoCours();
    if (t->NbArticles() == 0) return;
    IPtr<IServiceMemoCours> s = ServiceRequis<IServiceMemoCours>(B);
    for (uint32_t n : t->GetNumerosArticles()) {
      if (!t->ArticleExiste(n)) continue;
      TypeMemoCours r = t->Article(n);
      const TypePlaceDureeOperation* p = Plan(r.NumeroCours);
      if (!p) continue;
      r.Domaine = FAux.TranslaterDomaineCours(r.Domaine, AnciennePlacePere(r.NumeroCours)) *
                  p->DomaineCours;
      if (r.Domaine.EstVide())
        s->SupprimerDeCours(r.NumeroCours);
      else
        t->Modifier(n, r);
    }
  }

  // A tag's week through the date its course fell on; a week moved out of
  // the year keeps the old one.
  void ConvertirEtiquettes() {
    TXiRelationCoursEtiquette* t = B->XiRelationCoursEtiquette();
    for (uint32_t n : t->GetNumerosArticles()) {
      TypeRelationCoursEtiquette r = t->Article(n);
      const auto LSemaine = static_cast<int32_t>(r.Semaine);
      if (LSemaine < KPremiereSemaineDomaine || LSemaine > KDerniereSemaineDomaine) continue;
      TypeDomaine d;
      d.AjouterSemaine(LSemaine);
      d = FAux.TranslaterDomaineCours(d, AnciennePlacePere(r.NumeroCours));
      if (d.EstVide() || d.PremiereSemaine() == r.Semaine) continue;
      r.Semaine = d.PremiereSemaine();
      t->Modifier(n, r);
    }
  }

  void ConvertirSubstituts() {
    TXiRelationCoursSubstitut* t = B->XiRelationCoursSubstitut();
    for (uint32_t n : t->GetNumerosArticles()) {
      TypeRelationCoursSubstitut r = t->Article(n);
      if (!Plan(r.NumeroCoursSubstitut)) continue;
      r.Domaine = FAux.TranslaterDomaineCours(r.Domaine, AnciennePlacePere(r.NumeroCoursNormal));
      t->Modifier(n, r);
    }
  }

  // A relation's weeks among its course's new potential weeks, kept when
  // the variable-membership check refuses them.
  void ConvertirRelationsRessources() {
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    IPtr<IServiceIntegriteGAEV> LGaev = ServiceRecense<IServiceIntegriteGAEV>(B);
    for (uint32_t n : t->GetNumerosArticles()) {
      TypeRelationCoursRessource r = t->Article(n);
      const TypePlaceDureeOperation* p = Plan(r.NumeroCours);
      if (!p) continue;
      r.DomaineRelation = FAux.TranslaterDomaineCours(r.DomaineRelation) * p->DomainePotentiel;
      if (LGaev && !LGaev->RessourceCompatibleGAEVDuCours(r.GenreRessource, r.NumeroRessource,
                                                          r.NumeroCours, 0, r.DomaineRelation))
        continue;
      t->Modifier(n, r);
    }
  }

  // --- Durations.

  // A duration in whole new places, rounded down, a positive one shorter
  // than a place taking one; the ratio does not apply.
  TypeDuree DureeEnPlacesEntieres(TypeDuree ADuree) const {
    const int64_t LPas = Nouvelle().DureePlaceEnMinutes();
    const int64_t LMinutes = std::llround(static_cast<double>(ADuree) * KMinutesParJour);
    if (LPas == 0 || LMinutes <= 0) return ADuree;
    return TypeDuree(static_cast<double>(std::max(LMinutes / LPas, int64_t(1)) * LPas) /
                     KMinutesParJour);
  }

  void ConvertirTrajets() {
    TXiTrajetSite* t = B->XiTrajetSite();
    if (t->NbArticles() == 0) return;
    IPtr<IServiceTrajetSite> s = ServiceRequis<IServiceTrajetSite>(B);
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeDuree d = t->Article(n).DureeTrajet;
      const TypeDuree LNouvelle = DureeEnPlacesEntieres(d);
      if (LNouvelle != d) s->ModifierDureeTrajet(n, LNouvelle);
    }
  }

  // The service changes a constraint and its paired one (the same subjects
  // seen from the other) together: the paired one is passed over.
  void ConvertirContraintesMatiere() {
    TXiContrainteMatiereClasse* t = B->XiContrainteMatiereClasse();
    if (t->NbArticles() == 0) return;
    IPtr<IServiceContrainteMatiereClasse> s = ServiceRequis<IServiceContrainteMatiereClasse>(B);
    std::set<uint32_t> LFaites;
    for (uint32_t n : t->GetNumerosArticles()) {
      if (LFaites.contains(n) || !t->ArticleExiste(n)) continue;
      const TypeContrainteMatiereClasse r = t->Article(n);
      uint32_t LPaire = 0;
      if (t->Incompatibilite(r, LPaire)) LFaites.insert(LPaire);
      const uint32_t LMax = FAux.DureeCorrespondante(r.MaxHeures);
      if (LMax != r.MaxHeures) s->ModifierMaxHeures(n, LMax);
    }
  }

  // --- Staff absences.

  // Each absence on its new range, deleted when none is left. The key's
  // uniqueness is suspended meanwhile: two absences that became equal leave
  // only the first, and a duplicate that remains fails the conversion.
  void ConvertirAbsencesRessources() {
    TXiAbsenceRessource* t = B->XiAbsenceRessource();
    if (t->NbArticles() == 0) return;
    IPtr<IServiceAbsenceRessource> s = ServiceRequis<IServiceAbsenceRessource>(B);
    std::vector<TIndexComparaison_*> LUniques;
    for (TIndexComparaison_* i :
         {t->IndexRessourceMotif(), t->IndexRessourceDebut(), t->IndexRessourceFin(),
          t->IndexGenreDebut(), t->IndexGenreFin(), t->IndexMotif()})
      if (i && i->EstUniformeUnique()) LUniques.push_back(i);
    for (TIndexComparaison_* i : LUniques) TIndexComparaison_::PasserIndexEnNonUnique(i);
    std::exception_ptr LErreur;
    try {
      for (uint32_t n : t->GetNumerosArticles()) {
        TypeAbsenceRessource r = t->Article(n);
        if (FAux.ConvertirPlacesAbsence(r.PlaceDebut, r.PlaceFin))
          t->Modifier(n, r);
        else
          s->Supprimer(n);
      }
    } catch (...) {
      LErreur = std::current_exception();
    }
    for (TIndexComparaison_* i : LUniques) {
      try {
        if (!LErreur)
          for (std::vector<uint32_t> LGroupe : i->ListeDoublons()) {
            std::sort(LGroupe.begin(), LGroupe.end());
            for (size_t k = 1; k < LGroupe.size(); ++k)
              if (t->ArticleExiste(LGroupe[k])) s->Supprimer(LGroupe[k]);
          }
        TIndexComparaison_::PasserIndexEnUnique(i, nullptr, nullptr);
      } catch (...) {
        if (!LErreur) LErreur = std::current_exception();
      }
    }
    if (LErreur) std::rethrow_exception(LErreur);
  }

  // A period that ran to the old year's last week runs to the new one's.
  void ConvertirPeriodesCalendrier() {
    const uint32_t LAncienne = Sauvegarde().DomaineAnnee().DerniereSemaine();
    const uint32_t LNouvelle = FAnnee.GetDomaineAnneeScolaire().DerniereSemaine();
    TXiPeriodeCalendrier* t = B->XiPeriodeCalendrier();
    for (uint32_t n : t->GetNumerosArticles()) {
      TypePeriodeCalendrier r = t->Article(n);
      if (r.DomainePeriode.DerniereSemaine() != LAncienne || LAncienne == LNouvelle) continue;
      r.DomainePeriode.AjouterSemaine(static_cast<int32_t>(LNouvelle));
      t->Modifier(n, r);
    }
  }

  void ConvertirCoursPrevisionnels() {
    TXiCoursPrevisionnel* t = B->XiCoursPrevisionnel();
    for (uint32_t n : t->GetNumerosArticles()) {
      TypeCoursPrevisionnel r = t->Article(n);
      r.ListeCompositions = FAux.ConvertirCompositions(r.ListeCompositions);
      t->Modifier(n, r);
    }
  }

  // A forecast teacher serves his forecast course's (new) duration.
  void ConvertirProfesseursPrevisionnels() {
    TXiProfesseurPrevisionnel* t = B->XiProfesseurPrevisionnel();
    if (t->NbArticles() == 0) return;
    TRequetesPrevisionnels* q = B->RequetesPrevisionnels();
    for (uint32_t n : t->GetNumerosArticles()) {
      const uint32_t c = q->CoursPrevisionnelDeProfesseurPrevisionnel(n);
      if (c == 0) continue;
      TypeProfesseurPrevisionnel r = t->Article(n);
      const TypeDuree d = q->GetDureeCoursPrevisionnel(c, false);
      if (d == r.Duree) continue;
      r.Duree = d;
      t->Modifier(n, r);
    }
  }

  // A structure whose duration had to be cut onto the new step: when
  // another structure already has its whole key with the new duration, its
  // discipline and subject/MEF links go to that one (but those the other
  // already has) and it is deleted once all were seen; otherwise it takes
  // the new duration.
  void ConvertirStructuresPrevisionnelles() {
    TXiStructurePRV* t = B->XiStructurePRV();
    if (t->NbArticles() == 0) return;
    std::vector<uint32_t> LFondues;
    for (uint32_t n : t->GetNumerosArticles()) {
      TypeStructurePRV r = t->Article(n);
      if (!FAux.TronquerLaDureeSuivantPasHoraire(r.DureeMEF)) continue;
      const uint32_t LAutre =
          t->ChercherParCle(r.NumeroNiveau, r.NumeroMatiere, r.Modalite, r.NumeroSousMatiere,
                            r.NumeroDiscipline, r.GenreDuree, r.DureeMEF, r.NumeroPonderation);
      if (LAutre == 0 || LAutre == n) {
        t->Modifier(n, r);
        continue;
      }
      // What the other already holds (a discipline for the same rank, a
      // link to the same subject/MEF relation) stays its own: the merged
      // structure's row for it goes with the structure.
      TXiRelationDisciplineStructurePRV* d = B->XiRelationDisciplineStructurePRV();
      for (uint32_t k : d->ListerParStructure(n)) {
        TypeRelationDisciplineStructurePRV x = d->Article(k);
        bool LPris = false;
        for (uint32_t a : d->ListerParStructureEtGenre(LAutre, x.GenreStructure))
          LPris = LPris || d->Article(a).IndiceStructure == x.IndiceStructure;
        if (LPris) {
          d->Supprimer(k);
          continue;
        }
        x.NumeroStructure = LAutre;
        d->Modifier(k, x);
      }
      TXiRelationStructureMatiereMEF* m = B->XiRelationStructureMatiereMEF();
      for (uint32_t k : m->ListerParStructure(n)) {
        TypeRelationStructureMatiereMEF x = m->Article(k);
        bool LPris = false;
        for (uint32_t a : m->ListerParStructure(LAutre))
          LPris = LPris || m->Article(a).NumeroRelationMatiereMEF == x.NumeroRelationMatiereMEF;
        if (LPris) {
          m->Supprimer(k);
          continue;
        }
        x.NumeroStructure = LAutre;
        m->Modifier(k, x);
      }
      LFondues.push_back(n);
    }
    for (uint32_t n : LFondues) t->Supprimer(n);
  }

  // Durations on the new step, written directly when one of them changed
  // (a change by the ratio alone included).
  template <class X, class... C>
  void ConvertirDurees(X* ATable, C... AChamps) {
    for (uint32_t n : ATable->GetNumerosArticles()) {
      auto r = ATable->Article(n);
      bool LChange = false;
      const auto Convertir = [&](TypeDuree& ADuree) {
        const TypeDuree LAvant = ADuree;
        FAux.TronquerLaDureeSuivantPasHoraire(ADuree);
        LChange = LChange || ADuree != LAvant;
      };
      (Convertir(r.*AChamps), ...);
      if (LChange) ATable->Modifier(n, r);
    }
  }

  // The daily maxima and the guaranteed shortened days of the class or
  // teacher constraints, written directly.
  template <class X>
  void ConvertirContraintes(X* ATable) {
    const uint32_t LMilieu = (FGrille.GetDebutDemiPension() + FGrille.GetFinDemiPension()) / 2;
    for (uint32_t n : ATable->GetNumerosArticles()) {
      auto r = ATable->Article(n);
      FAux.ConvertirMaxHoraires(r.MaxHeuresParJour, r.MaxHeuresMatin, r.MaxHeuresApresMidi,
                                LMilieu);
      FAux.ConvertirJoursEcourtesGarantis(
          r.JoursEcourtesAuPlusTotGarantis, r.NombreHeuresEcourteesAuPlusTot,
          r.JoursEcourtesAuPlusTardGarantis, r.NombreHeuresEcourteesAuPlusTard);
      ATable->Modifier(n, r);
    }
  }

  // A week set that is one of the old year's frequency sets becomes the
  // new year's same set; any other stays.
  TypeDomaine DomaineFrequenceCorrespondant(const TypeDomaine& ADomaine) const {
    for (int32_t i = 0; i < 3; ++i)
      if (ADomaine == Sauvegarde().DomainesFrequences()[static_cast<size_t>(i)])
        return FAnnee.GetDomaineFrequence(i);
    return ADomaine;
  }

  // Each availability on its new range, or deleted when none of it is left;
  // one running over the new week's end keeps its end part and a new record
  // takes its start part, created once every old record is converted.
  void ConvertirDisponibilites() {
    TXiDisponibilite* t = B->XiDisponibilite();
    if (t->NbArticles() == 0) return;
    IPtr<IServiceDisponibilite> s = ServiceRequis<IServiceDisponibilite>(B);
    std::vector<TypeDisponibilite> LDebutsDeSemaine;
    for (uint32_t n : t->GetNumerosArticles()) {
      if (!t->ArticleExiste(n)) continue;
      TypeDisponibilite d = t->Article(n);
      uint32_t LDebut = d.PlaceDebut, LFin = d.PlaceFin;
      bool LCheval = false;
      if (!FAux.ConvertirPlacesIndisponibilite(LDebut, LFin, LCheval)) {
        s->Supprimer(n);
        continue;
      }
      d.DomaineDisponibilite = DomaineFrequenceCorrespondant(d.DomaineDisponibilite);
      if (LCheval) {
        s->ModifierPlaces(n, 0, LFin);
        d.PlaceDebut = LDebut;
        d.PlaceFin = Nouvelle().PlacesParSemaine() - 1;
        LDebutsDeSemaine.push_back(d);
      } else {
        s->ModifierPlaces(n, LDebut, LFin);
      }
      s->ModifierDomaine(n, d.DomaineDisponibilite);
    }
    for (const TypeDisponibilite& d : LDebutsDeSemaine) {
      uint32_t LCree = 0;
      s->Creer(d.GenreArticle, d.NumeroArticle, d.GenreDisponibilite, d.PlaceDebut, d.PlaceFin,
               d.DomaineDisponibilite, LCree);
    }
  }

  // --- School life (annual places: days from the first day of week 1 x
  // places per day + place in the day).

  void ConvertirVieScolaire() {
    const uint32_t LPlaceMinutes = Nouvelle().DureePlaceEnMinutes();
    const TDateTime H0 = B->XiLibelleHoraire()->GetHeure(H_Debut, 0);
    FDecalageDebut = DecalageDebutJourneeConversion(FAncienDebutJournee, H0, LPlaceMinutes);
    ConvertirAbsencesEleves();
    ConvertirRetards();
    ConvertirPassagesInfirmerie(H0);
    ConvertirPunitions();
    ConvertirProgrammationsPunitions();
    ConvertirDetachements();
  }

  // A record refused where it now stands (another of the pupil's still in
  // the way) waits until every other record has moved, then is asked again;
  // refused again, it is written in its table in place, keeping its number
  // and its follow-ups: the base's own records do not conflict once all
  // moved, and a conflict that the table itself refuses fails the
  // conversion.
  template <class X, class R>
  static void EcrireEnAttente(X* ATable, std::vector<std::pair<uint32_t, R>>& AEnAttente,
                              const std::function<void(uint32_t, R&)>& AEcrire) {
    for (auto& [n, r] : AEnAttente) {
      try {
        AEcrire(n, r);
      } catch (const Exception&) {
        ATable->Modifier(n, r);
      }
    }
  }

  void ConvertirAbsencesEleves() {
    TXiAbsenceEleve* t = B->XiAbsenceEleve();
    if (t->NbArticles() == 0) return;
    IPtr<IServiceAbsenceEleve> s = ServiceRequis<IServiceAbsenceEleve>(B);
    constexpr uint32_t KSansFin = std::numeric_limits<uint32_t>::max();
    std::vector<std::pair<uint32_t, TypeAbsenceEleve>> LEnAttente, LConverties;
    const std::function<void(uint32_t, TypeAbsenceEleve&)> LEcrire =
        [&](uint32_t n, TypeAbsenceEleve& r) { s->Modifier(n, r); };
    for (uint32_t n : t->GetNumerosArticles()) {
      if (!t->ArticleExiste(n)) continue;
      TypeAbsenceEleve r = t->Article(n);
      const bool LSansFin = r.PlaceFin == KSansFin;
      uint32_t LFin = LSansFin ? r.PlaceDebut : r.PlaceFin;
      if (!FAux.ConvertirPlacesAbsence(r.PlaceDebut, LFin)) {
        if (!LSansFin) {
          s->Supprimer(n);
          continue;
        }
        // An open-ended absence begun on a day the year no longer works:
        // from the same date, at its place in the new day.
        const int64_t p = Ancienne().PlacesParJour();
        const int64_t LDebut = PlaceAnnuelle(
            r.PlaceDebut / p, std::min<int64_t>(PlaceJourCorrespondante(r.PlaceDebut % p),
                                                Nouvelle().PlacesParJour() - 1));
        r.PlaceDebut = static_cast<uint32_t>(std::clamp<int64_t>(LDebut, 0, KSansFin - 1));
      }
      r.PlaceFin = LSansFin ? KSansFin : LFin;
      LConverties.emplace_back(n, r);
      try {
        LEcrire(n, r);
      } catch (const Exception&) {
        LEnAttente.emplace_back(n, r);
      }
    }
    EcrireEnAttente(t, LEnAttente, LEcrire);
    for (const auto& [n, r] : LConverties) RecompterDemiJournees(*s, n, r);
  }

  // The half-days of a converted absence counted on the new grid, unless
  // set by hand. Written as counted: the earlier count belongs to the old
  // grid, and a count kept beside the mode of a computation would say what
  // no computation gives.
  void RecompterDemiJournees(IServiceAbsenceEleve& s, uint32_t n, const TypeAbsenceEleve& AAvant) {
    if (AAvant.ModeCalculDJBulletin == Personnalise || !B->XiAbsenceEleve()->ArticleExiste(n))
      return;
    TypeModeCalculDJBulletin m = DJCalculee;
    const int32_t LCompte = B->RequetesAbsenceEleve()->CalculerSurGrille(n, m);
    if (LCompte != AAvant.DemiJourneesBulletin) s.ModifierDJBulletin(n, LCompte, m);
  }

  // An annual place of the old grid (day number from the old first day of
  // week 1, place in that day) on the same date in the new grid, the place
  // in the day already new; -1 before the new week 1.
  int64_t PlaceAnnuelle(int64_t AJourAncien, int64_t APlaceJour) const {
    const int64_t LJour =
        Sauvegarde().DebutPremiereSemaine() + AJourAncien - FAux.DebutPremiereSemaineNouvelle();
    if (LJour < 0) return -1;
    return LJour * Nouvelle().PlacesParJour() + APlaceJour;
  }
  // A place in the day shifted by the day's new start (g); -1 outside it.
  int64_t DecalerDansJour(int64_t APlaceJour) const {
    const int64_t P = Nouvelle().PlacesParJour();
    const int64_t v = std::clamp<int64_t>(APlaceJour + FDecalageDebut, -1, P);
    return v < 0 || v >= P ? -1 : v;
  }

  // The time of day of a lateness stays; only the day's new start moves it.
  // Deleted when that time is past the new day.
  void ConvertirRetards() {
    TXiRetard* t = B->XiRetard();
    if (t->NbArticles() == 0) return;
    IPtr<IServiceRetard> s = ServiceRequis<IServiceRetard>(B);
    const int64_t p = Ancienne().PlacesParJour(), P = Nouvelle().PlacesParJour();
    const int64_t m = Ancienne().DureePlaceEnMinutes(), M = Nouvelle().DureePlaceEnMinutes();
    std::vector<std::pair<uint32_t, TypeRetard>> LEnAttente;
    const std::function<void(uint32_t, TypeRetard&)> LEcrire = [&](uint32_t n, TypeRetard& r) {
      s->ModifierPlace(n, r.Place);
    };
    for (uint32_t n : t->GetNumerosArticles()) {
      if (!t->ArticleExiste(n)) continue;
      TypeRetard r = t->Article(n);
      const int64_t d = r.Place / p, q = r.Place % p;
      int64_t LPlace = -1;
      if (q * m < P * M) {
        const int64_t LJour = DecalerDansJour(q * m / M);
        if (LJour >= 0) LPlace = PlaceAnnuelle(d, LJour);
      }
      if (LPlace < 0 || LPlace > std::numeric_limits<uint32_t>::max()) {
        s->Supprimer(n);
        continue;
      }
      if (static_cast<uint32_t>(LPlace) == r.Place) continue;
      r.Place = static_cast<uint32_t>(LPlace);
      try {
        LEcrire(n, r);
      } catch (const Exception&) {
        LEnAttente.emplace_back(n, r);
      }
    }
    EcrireEnAttente(t, LEnAttente, LEcrire);
  }

  // A visit within its day's new hours; deleted when nothing is left.
  void ConvertirPassagesInfirmerie(TDateTime H0) {
    TXiPassageInfirmerie* t = B->XiPassageInfirmerie();
    if (t->NbArticles() == 0) return;
    IPtr<IServicePassageInfirmerie> s = ServiceRequis<IServicePassageInfirmerie>(B);
    const double LDebutJour = H0.Valeur - std::floor(H0.Valeur);
    const double LDureeJour = static_cast<double>(Nouvelle().DureePlaceEnMinutes()) *
                              Nouvelle().PlacesParJour() / KMinutesParJour;
    for (uint32_t n : t->GetNumerosArticles()) {
      if (!t->ArticleExiste(n)) continue;
      const TypePassageInfirmerie& r = t->Article(n);
      const TDateTime LDepart(
          std::max(r.HeureDepart.Valeur, std::floor(r.HeureDepart.Valeur) + LDebutJour));
      const TDateTime LRetour(std::min(r.HeureRetour.Valeur,
                                       std::floor(r.HeureRetour.Valeur) + LDebutJour + LDureeJour));
      if (LDepart.Valeur >= LRetour.Valeur) {
        s->Supprimer(n);
        continue;
      }
      const bool LDepartChange = LDepart.Valeur != r.HeureDepart.Valeur;
      const bool LRetourChange = LRetour.Valeur != r.HeureRetour.Valeur;
      if (LDepartChange) s->ModifierHeureDepart(n, LDepart);
      if (LRetourChange) s->ModifierHeureRetour(n, LRetour);
    }
  }

  bool JourOuvreNouveau(TDateTime ADate) const {
    const int64_t j = static_cast<int64_t>(std::floor(ADate.Valeur));
    return Nouvelle().EstJourOuvre(
        static_cast<uint32_t>(((j - FAux.DebutPremiereSemaineNouvelle()) % 7 + 7) % 7));
  }

  // A punishment asked on a day no longer worked is deleted; one given in
  // class (or an exclusion from class) keeps the time of day of its place,
  // on its date, and an exclusion's duration goes into new places.
  void ConvertirPunitions() {
    TXiPunition* t = B->XiPunition();
    if (t->NbArticles() == 0) return;
    IPtr<IServicePunition> s = ServiceRequis<IServicePunition>(B);
    const int64_t p = Ancienne().PlacesParJour(), P = Nouvelle().PlacesParJour();
    const int64_t m = Ancienne().DureePlaceEnMinutes(), M = Nouvelle().DureePlaceEnMinutes();
    for (uint32_t n : t->GetNumerosArticles()) {
      if (!t->ArticleExiste(n)) continue;
      TypePunition r = t->Article(n);
      if (!JourOuvreNouveau(r.DateDemande)) {
        s->Supprimer(n);
        continue;
      }
      const uint32_t LNature = r.NumeroNaturePunition;
      const bool LExclusion =
          LNature != 0 && B->XiNaturePunition()->ArticleExiste(LNature) &&
          B->XiNaturePunition()->Article(LNature).GenrePunition == GP_ExclusionCours;
      if (!LExclusion && r.HorsCours) continue;
      uint32_t LPlace = r.PlaceDemandee;
      if (LPlace != 0) {
        const int64_t d = LPlace / p;
        int64_t u = (LPlace % p) * m;
        if (u >= P * M) u = M * (P - 1);
        const int64_t LJour = DecalerDansJour(u / M);
        const int64_t LAnnuelle = LJour < 0 ? -1 : PlaceAnnuelle(d, LJour);
        if (LAnnuelle < 0 || LAnnuelle > std::numeric_limits<uint32_t>::max()) {
          s->Supprimer(n);
          continue;
        }
        LPlace = static_cast<uint32_t>(LAnnuelle);
      }
      const uint32_t LDuree =
          LExclusion ? FAux.DureeCorrespondante(r.DureePunition) : r.DureePunition;
      if (LPlace != r.PlaceDemandee) s->ModifierPlaceDemandee(n, LPlace);
      if (LDuree != r.DureePunition) s->ModifierDuree(n, LDuree);
    }
  }

  // A place in the day, from 1 (0: none): before the new day 0, past it
  // the place after the day.
  void ConvertirProgrammationsPunitions() {
    TXiProgrammationPunition* t = B->XiProgrammationPunition();
    if (t->NbArticles() == 0) return;
    IPtr<IServiceProgrammationPunition> s = ServiceRequis<IServiceProgrammationPunition>(B);
    const int64_t P = Nouvelle().PlacesParJour();
    for (uint32_t n : t->GetNumerosArticles()) {
      const uint32_t LAncienne = t->Article(n).PlaceExecution;
      if (LAncienne == 0) continue;
      const int64_t v =
          static_cast<int64_t>(FAux.DureeCorrespondante(LAncienne - 1)) + FDecalageDebut;
      const auto LPlace = static_cast<uint32_t>(v < 0 ? 0 : v > P ? P + 1 : v + 1);
      if (LPlace != LAncienne) s->ModifierPlaceExecution(n, LPlace);
    }
  }

  void ConvertirDetachements() {
    TXiDetachementCDT* t = B->XiDetachementCDT();
    if (t->NbArticles() == 0) return;
    IPtr<IServiceCahierDeTexte> s = ServiceRequis<IServiceCahierDeTexte>(B);
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeDetachementCDT& r = t->Article(n);
      s->ModifierPlaceEtDureeSurConversion(
          n, FAux.PlaceCorrespondante(r.Place, FAux.Demande().SequencesDebut),
          FAux.DureeCorrespondante(r.Duree));
    }
  }

  // What the whole base's new coordinates ask once every record moved:
  // public holidays and staff absences regrouped, closed half-days outside
  // the year dropped, the caches rebuilt, the cancellations owed to staff
  // absences created and, when the week starts on another day, the
  // substitutes made room for; then the journal entry, inside the
  // transaction: it goes with it. A service the base does not serve has
  // nothing to do here.
  void Terminer() {
    if (IPtr<IServiceJourFerie> s = ServiceRecense<IServiceJourFerie>(B)) s->Regrouper();
    if (IPtr<IServiceGestionDEP> s = ServiceRecense<IServiceGestionDEP>(B))
      s->SupprimerDemiJourneesFermeesHorsDates(FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate(),
                                               OOT_ContinuerSiErreur);
    IPtr<IServiceAbsenceRessource> LAbsences = ServiceRecense<IServiceAbsenceRessource>(B);
    if (LAbsences) LAbsences->RegrouperDeTouslesProfesseurs();
    B->RequetesCacheRessourceOccupation()->InvaliderToutes(KToutesInfosROC);
    B->GestionnaireInvocateurs()
        ->GetInvocateurMultipleType<INotifieurCSCache>()
        ->GetInvocateur()
        ->ApresChamboulementBase();
    if (LAbsences) LAbsences->CreerLesAnnulationsCoursManquantesDues();
    if (FAux.PremierJourChange())
      if (IPtr<IServiceSubstitutDirect> s = ServiceRecense<IServiceSubstitutDirect>(B)) {
        TypeDomaine LAnnee;
        LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
        s->FairePlaceTousSubstituts(LAnnee);
        s->MettreAJourAnnulationsPourFairePlace(LAnnee);
      }
    uint32_t n = 0;
    ServiceRequis<IServiceInformationBase>(B)->Creer(IBO_ConversionGrilleHoraire, n);
  }

  TBaseXiSco* B;
  TParametresGrille& FGrille;
  TParametresAnnee& FAnnee;
  TAuxServiceGestionConversionBase FAux;
  std::unordered_map<uint32_t, TypePlaceDureeOperation> FPlans;
  std::map<uint32_t, TSessionConseilConversion> FSessions;
  // The old start of the day (place 0's start label), and g.
  TDateTime FAncienDebutJournee;
  int32_t FDecalageDebut = 0;
};

}  // namespace conversion_base

class TServiceGestionConversionBase : public TServiceNebrix,
                                      public virtual IServiceGestionConversionBase {
 public:
  TS_CLASSE(TServiceGestionConversionBase, TServiceNebrix)
  TS_INTERFACES(IServiceGestionConversionBase)
  TServiceGestionConversionBase(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                TBaseXiSco* ABase)
      : TServiceNebrix(AListe, ANetBase, ABase), B(ABase) {}

  void LancerConversion(const TypeParametresGrilleConversion& AParametre) override {
    VerifierDemande(AParametre);
    VerifierCoursConformes(AParametre);
    Archiver();
    try {
      Convertir(AParametre);
    } catch (...) {
      JournaliserEchec();
      throw;
    }
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceGestionConversionBase>(), false,
        KTypesDeClientServicesDeclares));
  }

 private:
  void VerifierDemande(const TypeParametresGrilleConversion& AParametre) {
    VerifierParametresGrilleConversion(AParametre, B->ParametresGrille()->GetSequencesParJour());
  }

  // A normal simple or father course whose weeks do not follow its calendar
  // cannot change its first weekday.
  void VerifierCoursConformes(const TypeParametresGrilleConversion& AParametre) {
    if (AParametre.PremierJourSemaine == B->ParametresGrille()->GetPremierJourSemaine()) return;
    TXiCours* c = B->XiCours();
    for (uint32_t n : c->GetNumerosArticles()) {
      const TypeCours& r = c->Article(n);
      if (r.StatutCours != TypeStatutCours::EnseignementNormal ||
          r.Parente == TypeParenteCours::CoursFils)
        continue;
      if (!B->RequetesCours()->DomainesConformesAuCalendrier(n, r.NumeroCalendrier))
        throw EExceptionCoursNonAnuelSurChgtPremJour();
    }
  }

  // On the server the archive is the school's way back: without it, no
  // conversion. Elsewhere no administration is registered.
  void Archiver() {
    IPtr<IAdminGestionArchivageSauvegarde> a = ExtensionAdminGestionArchivageSauvegarde();
    if (!a) return;
    UString LRepertoire;
    if (!a->RepertoireArchivageOK()) {
      a->VerifierRepertoireArchivage(LRepertoire);
      throw Exception(Format(RS_ConvArchivageImpossible, {LRepertoire}));
    }
    a->ArchiverManuellement();
  }

  // The publisher is blocked first and released last: the rollback, with
  // the notifications it drops, comes before the release.
  void Convertir(const TypeParametresGrilleConversion& AParametre) {
    TBlocageApi LBlocage(B);
    TPorteeTransaction LTransaction(B, 0, TypeRepliTransaction::Tables);
    conversion_base::TConversion(B, AParametre).Executer();
    LTransaction.Valider();
  }

  // After the rollback of every open level (a remote call's own transaction
  // ends after this), in a transaction of its own; its own failure never
  // hides the conversion's.
  void JournaliserEchec() noexcept {
    try {
      AjouterActionApresTransaction(B, u"ConversionGrille.Echec", [B = B]() noexcept {
        try {
          uint32_t n = 0;
          ServiceRequis<IServiceInformationBase>(B)->CreerEnErreur(IBO_ConversionGrilleHoraire, n);
        } catch (...) {
        }
      });
    } catch (...) {
    }
  }

  TBaseXiSco* B;
};

TS_INSCRIRE_SERVICE(TServiceGestionConversionBase);

}  // namespace tessaron
