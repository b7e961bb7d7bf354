#include "school/queries/grading/RequetesConseils.h"

#include <algorithm>
#include <cmath>

#include "school/model/grading/TablesScoConseils.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

namespace requetes_conseils {
namespace {

int64_t JourDe(TDateTime ADate) { return int64_t(std::floor(ADate.Valeur)); }

bool ConseilPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

}  // namespace
}  // namespace requetes_conseils

TRequetesConseils::TRequetesConseils(TXiConseilDeClasse* AConseils, TXiSessionConseil* ASessions,
                                     TXiCours* ACours, TXiRelationCoursRessource* ARelationsCours,
                                     TParametresGrille* AGrille, TRequetesPlaces* APlaces)
    : FConseils(AConseils),
      FSessions(ASessions),
      FCours(ACours),
      FRelationsCours(ARelationsCours),
      FGrille(AGrille),
      FPlaces(APlaces) {}

bool TRequetesConseils::ConvertirPlaceDansJour(uint32_t ASession, uint32_t& APlace,
                                               uint32_t& ADuree) const {
  const TypeSessionConseil* s = FSessions->TrouverArticle(ASession);
  const int64_t gS = FGrille->GetPlacesParSequence();
  if (!s || gS == 0) return false;
  const int64_t r = s->PlaceRelativeAEdT;
  const int64_t k = s->PlacesParSequence;
  // Divisions truncating toward zero, as the session's grid counts.
  const int64_t LDebut = (int64_t(APlace) - r) * k / gS;
  const int64_t LFin = (int64_t(APlace) + ADuree - r) * k / gS;
  if (LDebut >= int64_t(s->DureeParJour) || LFin <= 0) return false;
  const int64_t p = std::max<int64_t>(LDebut, 0);
  APlace = uint32_t(p);
  ADuree = uint32_t(std::min<int64_t>(s->DureeParJour, LFin) - p);
  return true;
}

std::vector<TRequetesConseils::TPlacementSession> TRequetesConseils::PlacementsDansSession(
    uint32_t ASession, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) const {
  using namespace requetes_conseils;
  std::vector<TPlacementSession> r;
  const TypeSessionConseil* s = FSessions->TrouverArticle(ASession);
  const uint32_t gJ = FGrille->GetPlacesParJour();
  if (!s || gJ == 0) return r;
  uint32_t LPlace = APlace % gJ;
  uint32_t LDuree = ADuree;
  if (!ConvertirPlaceDansJour(ASession, LPlace, LDuree)) return r;
  const int64_t LPremier = JourDe(s->DateDebut);
  const int64_t LDernier = JourDe(s->DateFin);
  for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w) {
    if (!ASemaines.Contient(w)) continue;
    const int64_t LJour = JourDe(FPlaces->DateDePlaceEtSemaine(APlace, w));
    if (LJour < LPremier || LJour > LDernier) continue;
    if (!FPlaces->EstJourTravaille(false, double(LJour))) continue;
    // The session's days are its worked days from its first one.
    uint32_t LRang = 0;
    for (int64_t j = LPremier; j < LJour; ++j)
      if (FPlaces->EstJourTravaille(false, double(j))) ++LRang;
    r.push_back({LRang * s->DureeParJour + LPlace, LDuree, w});
  }
  return r;
}

bool TRequetesConseils::ConseilOccupePlaces(uint32_t APlace, uint32_t ADuree,
                                            uint32_t AConseil) const {
  using namespace requetes_conseils;
  const TypeConseilDeClasse* x = FConseils->TrouverArticle(AConseil);
  if (!x || ADuree == 0) return false;
  const TypeCours* c = FCours->TrouverArticle(x->NumeroCours);
  if (!c || !ConseilPlace(*c) || c->Duree == 0) return false;
  const uint64_t LFin = uint64_t(APlace) + ADuree - 1;
  const uint64_t LFinConseil = uint64_t(c->Place) + c->Duree - 1;
  return APlace <= LFinConseil && c->Place <= LFin;
}

std::vector<uint32_t> TRequetesConseils::ConseilsObligatoiresDansSession(
    uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource) const {
  std::vector<uint32_t> r;
  for (uint32_t n : FRelationsCours->ListerRelationsParRessource(ARessource, AGenre)) {
    const TypeRelationCoursRessource& x = FRelationsCours->Article(n);
    if (!x.RessourceObligatoire) continue;
    if (FCours->GetStatutCours(x.NumeroCours) != TypeStatutCours::ConseilDeClasse) continue;
    const uint32_t LConseil = FConseils->ChercherParCours(x.NumeroCours);
    if (LConseil && FConseils->Article(LConseil).NumeroSession == ASession) r.push_back(LConseil);
  }
  return r;
}

void TRequetesConseils::DomaineGeneParConseils(uint32_t ACours, const TypeDomaine& ADomaine,
                                               TypeDomaine& AResultat,
                                               std::map<uint32_t, TypeDomaine>& AParConseil,
                                               std::span<const uint32_t> ASessions) const {
  AResultat.Vider();
  AParConseil.clear();
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c) return;
  const TypeStatutCours LStatut = c->StatutCours;
  if (LStatut != TypeStatutCours::EnseignementNormal &&
      (LStatut < TypeStatutCours::EnseignementRemplacement ||
       LStatut > TypeStatutCours::EnseignementHistorique))
    return;
  const uint32_t gJ = FGrille->GetPlacesParJour();
  const uint32_t LPlace = FCours->PlaceReelle(*c);
  const uint32_t LDuree = c->Duree;
  const TypeDomaine W = c->DomaineCours * ADomaine;
  if (W.EstVide() || gJ == 0) return;
  std::vector<uint32_t> LSessions;
  TParcoursIndex LParcours = FSessions->DebutParcours();
  for (const TypeSessionConseil* x = nullptr; FSessions->ParcoursSuivant(LParcours, x);)
    LSessions.push_back(LParcours.NumeroCourant);
  std::sort(LSessions.begin(), LSessions.end());
  for (uint32_t s : LSessions) {
    if (!ASessions.empty() && std::find(ASessions.begin(), ASessions.end(), s) == ASessions.end())
      continue;
    const TypeSessionConseil& x = FSessions->Article(s);
    if (x.PlaceRelativeAEdT >= LPlace % gJ + LDuree) continue;
    for (uint32_t n : FRelationsCours->ListerRelationsDuCoursSurDomaine(ACours, W)) {
      const TypeRelationCoursRessource& y = FRelationsCours->Article(n);
      if (y.GenreRessource != TypeGenreRessource::Professeur &&
          y.GenreRessource != TypeGenreRessource::Salle)
        continue;
      const TypeDomaine LSemaines = W * y.DomaineRelation;
      const std::vector<TPlacementSession> LPlacements =
          PlacementsDansSession(s, LPlace, LDuree, LSemaines);
      if (LPlacements.empty()) continue;
      for (uint32_t LConseil :
           ConseilsObligatoiresDansSession(s, y.GenreRessource, y.NumeroRessource))
        for (const TPlacementSession& p : LPlacements)
          if (ConseilOccupePlaces(p.Place, p.Duree, LConseil)) {
            AResultat.AjouterSemaine(p.Semaine);
            AParConseil[LConseil].AjouterSemaine(p.Semaine);
          }
    }
  }
}

}  // namespace tessaron
