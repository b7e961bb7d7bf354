#include "school/teaching/FicheConseil.h"

#include <functional>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/grading/RequetesConseils.h"
#include "school/queries/grading/RequetesSessionsConseil.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

namespace fiche_conseil {

bool EstPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

// The council C and the place read: its course's first place, inside the
// session's places.
struct TPlaceConseil {
  uint32_t Conseil = 0;
  uint32_t Session = 0;
  uint32_t Place = 0;
};

bool PlaceDuConseil(TBaseXiSco* B, uint32_t AConseil, TPlaceConseil& AResultat) {
  const TypeConseilDeClasse* k = B->XiConseilDeClasse()->TrouverArticle(AConseil);
  const TypeCours* c = k ? B->XiCours()->TrouverArticle(k->NumeroCours) : nullptr;
  const TypeSessionConseil* s =
      k ? B->XiSessionConseil()->TrouverArticle(k->NumeroSession) : nullptr;
  if (!c || !s || !EstPlace(*c) || c->Place >= s->PlacesDansSession) return false;
  AResultat = {AConseil, k->NumeroSession, c->Place};
  return true;
}

// The other councils among AConseils whose placed course covers the place,
// each with its lock and the participant's obligation in it.
void MarquerConseils(TBaseXiSco* B, const TPlaceConseil& p, const std::vector<uint32_t>& AConseils,
                     const std::function<bool(uint32_t)>& AObligatoireDans,
                     TypeDiagnosticsConseil& AOctet) {
  for (uint32_t d : AConseils) {
    if (d == p.Conseil) continue;
    const TypeCours* c = B->XiCours()->TrouverArticle(B->XiConseilDeClasse()->GetNumeroCours(d));
    if (!c || !EstPlace(*c) || c->Duree == 0) continue;
    if (uint64_t(p.Place) < c->Place || uint64_t(p.Place) > uint64_t(c->Place) + c->Duree - 1)
      continue;
    AOctet.Inclure(c->Etat == TypeEtatCours::Impose ? DConseilVerrouille : DConseil);
    if (AObligatoireDans(d)) AOctet.Inclure(DConseilObligatoire);
  }
}

bool IndisponibleA(TBaseXiSco* B, const TPlaceConseil& p, TypeParticipantConseil AGenre,
                   uint32_t AParticipant) {
  TXiIndisponibiliteParticipantConseil* t = B->XiIndisponibiliteParticipantConseil();
  for (uint32_t n :
       t->ListerIndisponibilitesDuParticipantDansSession(AParticipant, AGenre, p.Session)) {
    const TypeIndisponibiliteParticipantConseil& x = t->Article(n);
    if (x.PlaceDebut <= p.Place && p.Place <= x.PlaceFin) return true;
  }
  return false;
}

// A place of the council's own unavailabilities: what a class row is
// unavailable on.
bool ConseilIndisponibleA(TBaseXiSco* B, const TPlaceConseil& p) {
  TXiIndisponibiliteConseil* t = B->XiIndisponibiliteConseil();
  for (uint32_t n : t->ListerIndisponibilitesDuConseil(p.Conseil)) {
    const TypeIndisponibiliteConseil& x = t->Article(n);
    if (x.PlaceDebut <= p.Place && p.Place <= x.PlaceFin) return true;
  }
  return false;
}

bool StatutGenant(TypeStatutCours s) {
  using enum TypeStatutCours;
  return s == EnseignementNormal || s == EnseignementRemplacement || s == EnseignementAnnule ||
         s == EnseignementPermanence || s == EnseignementHistorique;
}

// A course of the resource over the session's weeks, mandatory in the
// session, covers the place in a week it is not cancelled. The councils'
// own cancellations do not count: they are what the sheet weighs.
bool CoursGenantA(TBaseXiSco* B, const TPlaceConseil& p, TypeGenreRessource AGenre,
                  uint32_t ARessource) {
  TRequetesSessionsConseil* q = B->RequetesSessionsConseil();
  const TypeDomaine W = q->DomaineDeSession(p.Session);
  TypeCausesAnnulationCours LCauses;
  for (int i = 0; i <= int(cacMalveroSuperposition); ++i)
    LCauses.Inclure(static_cast<TypeCauseAnnulationCours>(i));
  LCauses.Exclure(cacSessionConseil);
  LCauses.Exclure(cacConseilDeClasse);
  TXiRelationCoursRessource* rc = B->XiRelationCoursRessource();
  for (uint32_t n : rc->ListerRelationsParRessource(ARessource, AGenre)) {
    const TypeRelationCoursRessource& r = rc->Article(n);
    TypeDomaine LSemaines = r.DomaineRelation;
    LSemaines.Intersecter(W);
    if (LSemaines.EstVide()) continue;
    const TypeCours* c = B->XiCours()->TrouverArticle(r.NumeroCours);
    if (!c || !StatutGenant(c->StatutCours) || c->Parente == TypeParenteCours::CoursPere) continue;
    if (B->XiCoursGenantSession()->GetPrioriteCoursDansSession(r.NumeroCours, p.Session) !=
        pcgObligatoire)
      continue;
    for (const TPlacementSession& x :
         q->PlacementsDansSession(p.Session, c->Place, c->Duree, LSemaines)) {
      if (x.Duree == 0 || p.Place < x.Place || uint64_t(p.Place) > uint64_t(x.Place) + x.Duree - 1)
        continue;
      TypeDomaine LSemaine;
      LSemaine.AjouterSemaine(x.Semaine);
      if (!B->RequetesSubstituts()->AAnnulationSurDomaine(r.NumeroCours, LSemaine, LCauses))
        return true;
    }
  }
  return false;
}

}  // namespace fiche_conseil

using namespace fiche_conseil;

uint8_t ConflitSiObligatoire(TBaseXiSco* ABase, TypeGenreConvocationConseil AGenre,
                             uint32_t APersonne, const TypeDiagnosticsConseil& AMasque,
                             uint32_t AConseil) {
  TPlaceConseil p;
  TXiConvocationConseil* t = ABase->XiConvocationConseil();
  if (!PlaceDuConseil(ABase, AConseil, p) ||
      t->ChercherConvocation(AGenre, APersonne, AConseil) == 0)
    return 0;
  // Presidents and other staff share their councils and unavailabilities.
  const bool LPersonnel = AGenre == GCC_President || AGenre == GCC_AutrePersonnel;
  const uint32_t LGenres =
      LPersonnel ? (1u << GCC_President) | (1u << GCC_AutrePersonnel) : 1u << AGenre;
  const TypeParticipantConseil LParticipant = LPersonnel            ? PC_Personnel
                                              : AGenre == GCC_Eleve ? PC_Eleve
                                                                    : PC_Responsable;
  TypeDiagnosticsConseil r;
  if (IndisponibleA(ABase, p, LParticipant, APersonne)) r.Inclure(DIndisponible);
  MarquerConseils(
      ABase, p,
      ABase->RequetesConseils()->ConseilsDuConvoqueDansSession(p.Session, LGenres, false,
                                                               APersonne),
      [&](uint32_t d) {
        for (uint32_t g = 0; g <= uint32_t(GCC_AutrePersonnel); ++g) {
          if (!(LGenres & (1u << g))) continue;
          const TypeConvocationConseil* c = t->TrouverArticle(
              t->ChercherConvocation(static_cast<TypeGenreConvocationConseil>(g), APersonne, d));
          if (c && c->EstObligatoire) return true;
        }
        return false;
      },
      r);
  return OctetDiagnostics(r * AMasque);
}

uint8_t ConflitSiObligatoireProfesseur(TBaseXiSco* ABase, TypeGenreRessource AGenre,
                                       uint32_t ARessource, const TypeDiagnosticsConseil& AMasque,
                                       uint32_t AConseil) {
  TPlaceConseil p;
  if (!PlaceDuConseil(ABase, AConseil, p)) return 0;
  TypeDiagnosticsConseil r;
  if (AGenre == TypeGenreRessource::Classe) {
    if (ConseilIndisponibleA(ABase, p)) r.Inclure(DIndisponible);
  } else if (AGenre == TypeGenreRessource::Professeur) {
    if (IndisponibleA(ABase, p, PC_Professeur, ARessource)) r.Inclure(DIndisponible);
  }
  if (CoursGenantA(ABase, p, AGenre, ARessource)) r.Inclure(DCoursGenant);
  if (AGenre != TypeGenreRessource::Classe) {
    TXiRelationCoursRessource* rc = ABase->XiRelationCoursRessource();
    MarquerConseils(
        ABase, p,
        ABase->RequetesConseils()->ConseilsDeRessourceDansSession(p.Session, AGenre, false,
                                                                  ARessource),
        [&](uint32_t d) {
          for (uint32_t n : rc->ListerRelationsDuCoursEtRessource(
                   ABase->XiConseilDeClasse()->GetNumeroCours(d), AGenre, ARessource))
            if (rc->Article(n).RessourceObligatoire) return true;
          return false;
        },
        r);
  }
  return OctetDiagnostics(r * AMasque);
}

bool DepassementNbMaxConseils(TBaseXiSco* ABase, uint32_t AConseil) {
  const TypeConseilDeClasse* k = ABase->XiConseilDeClasse()->TrouverArticle(AConseil);
  const TypeCours* c = k ? ABase->XiCours()->TrouverArticle(k->NumeroCours) : nullptr;
  const TypeSessionConseil* s =
      k ? ABase->XiSessionConseil()->TrouverArticle(k->NumeroSession) : nullptr;
  if (!c || !s || !EstPlace(*c) || c->Duree == 0 || s->NbMaxConseils == 0) return false;
  const uint64_t LFin = uint64_t(c->Place) + c->Duree;
  uint32_t n = 0;
  for (uint32_t d : ABase->XiConseilDeClasse()->ListerConseilsDeLaSession(k->NumeroSession)) {
    if (d == AConseil) continue;
    const TypeCours* x =
        ABase->XiCours()->TrouverArticle(ABase->XiConseilDeClasse()->GetNumeroCours(d));
    if (!x || !EstPlace(*x) || x->Duree == 0) continue;
    if (x->Place < LFin && c->Place < uint64_t(x->Place) + x->Duree && ++n >= s->NbMaxConseils)
      return true;
  }
  return false;
}

}  // namespace tessaron
