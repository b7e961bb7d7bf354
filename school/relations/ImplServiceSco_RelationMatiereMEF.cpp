// The subject-MEF relations (IServiceRelationMatiereMEF) and the forecast
// they feed: for each active relation without daughters whose MEF has a
// level, one link per duration kind with a positive duration to the PRV
// structure of its key (shared by the relations of the same key); for each
// forecast class of its MEF, a forecast service. Every change of a relation
// keeps both in step through the structure, forecast-service and link
// services, in a level of its own; a deactivated relation has neither.
// Sub-services divide a top-level relation, which then keeps no structure
// and no service of its own. Main thread only.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_RelationDisciplineStructurePRV.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructureClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationRelationsMatiereMEF.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"

namespace tessaron {

namespace relation_matiere_mef {

// Asks the forecast-service service to compute the automatic head count.
constexpr uint32_t KEffectifARecalculer = 4294967195u;  // -101

// The order in which the walks below take the duration kinds. KTousGenres holds the same three as
// a set, for calls that accept a choice of kinds; a new kind has to enter both and the switch of
// DureeDe.
constexpr TypeGenreDureePrev KGenres[] = {gdpClasse, gdpDedoublee, gdpReduite};
const TypeGenresDureePrev KTousGenres{gdpClasse, gdpDedoublee, gdpReduite};

// The forecast's one comparison of durations, with TypeDuree's tolerance.
int ComparerDurees(TypeDuree A, TypeDuree B) {
  return A.ComparerAvec(B);
}
// Strictly above zero: a duration that the tolerance makes equal to zero counts as none, and so
// gets no structure.
bool Positive(TypeDuree A) {
  return ComparerDurees(A, TypeDuree()) > 0;
}

// Gives a reference into the record, so a caller can also assign through it, as
// ModifierDureeEtablissement does. These are the establishment's durations, not the minimum or
// maximum ones. The default branch serves gdpClasse.
TypeDuree& DureeDe(TypeRelationMatiereMEF& r, TypeGenreDureePrev g) {
  switch (g) {
    case gdpDedoublee:
      return r.DureeDedoubleeEtablissement;
    case gdpReduite:
      return r.DureeReduiteEtablissement;
    default:
      return r.DureeClasseEtablissement;
  }
}
// The const is cast away only to share the switch above; the duration is returned by value, so the
// record is not written.
TypeDuree DureeDe(const TypeRelationMatiereMEF& r, TypeGenreDureePrev g) {
  return DureeDe(const_cast<TypeRelationMatiereMEF&>(r), g);
}

// What a change of a relation is about, for its services and structures.
enum class TypeChangement : uint8_t {
  // The first four changes carry their new value as a number, the three durations as a TypeDuree;
  // AppliquerAuService reads one or the other accordingly.
  Matiere,
  Ponderation,
  Discipline,
  Modalite,
  DureeClasse,
  DureeDedoublee,
  DureeReduite
};

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationMatiereMEF>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;
constexpr auto& MEFs = TableSco<&TBaseXiSco::XiMEF>;
constexpr auto& Etablissements = TableSco<&TBaseXiSco::XiEtablissementBase>;
constexpr auto& Ponderations = TableSco<&TBaseXiSco::XiPonderation>;
constexpr auto& Disciplines = TableSco<&TBaseXiSco::XiDiscipline>;

// Returns a copy. A caller that has run services since must read again before Ecrire, which writes
// the whole record and would otherwise put old fields back.
TypeRelationMatiereMEF Lire(TBaseXiSco* B, uint32_t R) {
  TypeRelationMatiereMEF r;
  B->XiRelationMatiereMEF()->LireExistant(R, r);
  return r;
}
void Ecrire(TBaseXiSco* B, uint32_t R, TypeRelationMatiereMEF r) {
  B->XiRelationMatiereMEF()->Modifier(R, r);
}

// 0 for a missing MEF or one without a level.
uint32_t NiveauDuMEF(TBaseXiSco* B, uint32_t AMEF) {
  const TypeMEF* m = B->XiMEF()->TrouverArticle(AMEF);
  return m ? m->NumeroNiveau : 0;
}

// A top-level relation is its own mother (0 in rows made before that rule).
bool EstDeHautNiveau(const TypeRelationMatiereMEF& r, uint32_t R) {
  return r.NumeroRelationMere == R || r.NumeroRelationMere == 0;
}

// The forecast tables are read directly through the base but written through these services, so
// that the services' own handling takes place. The rows of the relation itself are written
// directly, by Ecrire and CreerArticle.
IPtr<IServiceStructurePRV> Structures(TBaseXiSco* B) {
  return ServiceRequis<IServiceStructurePRV>(B);
}
IPtr<IServiceRelationStructureMatiereMEF> LiensStructures(TBaseXiSco* B) {
  return ServiceRequis<IServiceRelationStructureMatiereMEF>(B);
}
IPtr<IServiceServicePrevisionnel> ServicesPrev(TBaseXiSco* B) {
  return ServiceRequis<IServiceServicePrevisionnel>(B);
}
IPtr<IServiceRelationServicePrevisionnelMatiereMEF> LiensServices(TBaseXiSco* B) {
  return ServiceRequis<IServiceRelationServicePrevisionnelMatiereMEF>(B);
}
IPtr<IServiceRelationMatiereMEF> Moi(TBaseXiSco* B) {
  return ServiceRequis<IServiceRelationMatiereMEF>(B);
}

// The structure of the relation's key for kind g; 0 when none, or when the
// relation or its MEF's level is missing.
uint32_t StructureCorrespondante(TBaseXiSco* B, uint32_t R, TypeGenreDureePrev g,
                                 uint32_t ADiscipline, bool AAvecDiscipline) {
  const TypeRelationMatiereMEF* r = B->XiRelationMatiereMEF()->TrouverArticle(R);
  if (!r) return 0;
  // The level is part of the key and comes from the MEF, not from the relation; without it no
  // structure can be looked for.
  const uint32_t LNiveau = NiveauDuMEF(B, r->NumeroMEF);
  if (LNiveau == 0) return 0;
  const auto [LMatiere, LSousMatiere] = B->XiRelationMatiereMEF()->GetMatiereEtMatiereMere(R);
  // The key has eight parts: level, subject, mode, sub-subject, discipline, kind, duration and
  // weighting. Two relations that agree on all of them share a structure. The duration being one
  // of them, a relation that goes from 2 h to 3 h belongs to another structure afterwards.
  return B->XiStructurePRV()->ChercherParCle(LNiveau, LMatiere, r->ModaliteDElection, LSousMatiere,
                                             AAvecDiscipline ? ADiscipline : r->NumeroDiscipline, g,
                                             DureeDe(*r, g), r->NumeroPonderation);
}
uint32_t StructureCorrespondante(TBaseXiSco* B, uint32_t R, TypeGenreDureePrev g) {
  return StructureCorrespondante(B, R, g, 0, false);
}
// The one of the key, made when missing (0 when it cannot be: no level).
uint32_t StructureCorrespondanteOuCreee(TBaseXiSco* B, uint32_t R, TypeGenreDureePrev g) {
  uint32_t S = StructureCorrespondante(B, R, g);
  if (S == 0) Structures(B)->CreerDeRelationMatiereMEF(R, g, S);
  return S;
}

// Tells whether a structure has exactly one link. The walks below ask it before they alter or
// delete a structure: with one link it belongs to the relation at hand, with two or more the other
// relations still need it as it is, and only the link may move.
bool ServiteSeule(TBaseXiSco* B, uint32_t S) {
  return B->XiRelationStructureMatiereMEF()->ListerParStructure(S).size() == 1;
}

// The relation's structure links of kind g whose structure exists, as they
// stand now: the walks below change the links as they go.
std::vector<uint32_t> LiensDuGenre(TBaseXiSco* B, uint32_t R, TypeGenreDureePrev g) {
  std::vector<uint32_t> r;
  TXiRelationStructureMatiereMEF* t = B->XiRelationStructureMatiereMEF();
  for (uint32_t L : t->ListerStructures(R)) {
    const TypeStructurePRV* s = B->XiStructurePRV()->TrouverArticle(t->Article(L).NumeroStructure);
    if (s && s->GenreDuree == g) r.push_back(L);
  }
  return r;
}
// The structure of link L, 0 once the link is gone.
uint32_t StructureDuLien(TBaseXiSco* B, uint32_t L) {
  const TypeRelationStructureMatiereMEF* l = B->XiRelationStructureMatiereMEF()->TrouverArticle(L);
  // Also 0 when the link is there but its structure is not, so the walks skip such a link.
  return l && B->XiStructurePRV()->ArticleExiste(l->NumeroStructure) ? l->NumeroStructure : 0;
}

// The numbers are taken before the deletion, and the service is not called at all for an empty
// list.
void SupprimerDisciplinesDeStructure(TBaseXiSco* B, uint32_t S) {
  const std::vector<uint32_t> d = B->XiRelationDisciplineStructurePRV()->ListerParStructure(S);
  if (!d.empty())
    ServiceRequis<IServiceRelationDisciplineStructurePRV>(B)->SupprimerTableau(d,
                                                                               OOT_AnnulerSiErreur);
}
// Clears both counts whatever the structure's kind, unlike ActualiserDureeDesStructures, which
// clears the one of its kind.
void RemettreAZero(TBaseXiSco* B, uint32_t S) {
  Structures(B)->ModifierNombreClasses(S, 0, false);
  Structures(B)->ModifierNombreGroupes(S, 0, false);
}

// --- The structures.

void AssurerStructures(TBaseXiSco* B, uint32_t R, const TypeGenresDureePrev& AGenres) {
  // Can be repeated without effect, since a structure or link is made only when missing. With a
  // class duration of 2 h, a split one of 0 and a reduced one of 1 h, the relation ends up linked
  // to two structures, gdpClasse and gdpReduite. Links that no longer fit the key are not removed
  // here.
  const TypeRelationMatiereMEF r = Lire(B, R);
  // The writes stand together: an exception that leaves before Valider undoes those made in this
  // scope. The other scopes below work in the same way, inside whatever level the caller has open.
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  for (TypeGenreDureePrev g : KGenres) {
    if (!AGenres.Contient(g) || !Positive(DureeDe(r, g))) continue;
    const uint32_t S = StructureCorrespondanteOuCreee(B, R, g);
    // S can be a structure found for another relation or one just made for this one, so the link
    // is looked for in both cases before one is created.
    if (S != 0 && B->XiRelationStructureMatiereMEF()->ChercherRelation(S, R) == 0) {
      uint32_t n = 0;
      LiensStructures(B)->Creer(S, R, n);
    }
  }
  LPortee.Valider();
}

// The walk goes over the links taken before it starts: step c deletes a
// structure and makes a new link of R, which the walk must not meet again.
void ActualiserDureeDesStructures(TBaseXiSco* B, uint32_t R, TypeGenreDureePrev g) {
  Lire(B, R);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  for (uint32_t L : LiensDuGenre(B, R, g)) {
    const uint32_t S = StructureDuLien(B, L);
    if (S == 0) continue;
    // A structure of kind gdpClasse counts classes, those of the other two kinds count groups; the
    // count goes back to 0 because the duration it stood for has changed.
    if (g == gdpClasse)
      Structures(B)->ModifierNombreClasses(S, 0, false);
    else
      Structures(B)->ModifierNombreGroupes(S, 0, false);
    SupprimerDisciplinesDeStructure(B, S);
    // R is alone on S: the structure goes, and AssurerStructures finds or makes the one of the new
    // duration. From 2 h to 3 h, R ends on the 3 h structure; from 2 h to 0, AssurerStructures
    // skips the kind and nothing replaces S.
    if (ServiteSeule(B, S)) {
      Structures(B)->Supprimer(S);
      AssurerStructures(B, R, TypeGenresDureePrev{g});
      continue;
    }
    // S is shared and stays for the others. Without a positive duration R just loses its link;
    // otherwise the link moves to the structure of the new key.
    if (!Positive(DureeDe(Lire(B, R), g))) {
      LiensStructures(B)->Supprimer(L);
      continue;
    }
    if (const uint32_t T = StructureCorrespondanteOuCreee(B, R, g))
      LiensStructures(B)->ModifierStructure(L, T);
  }
  LPortee.Valider();
}

// Moves R to the structure of its new key if one exists. False means that there is none, and
// ActualiserStructures then goes on to MettreAJourStructures. True does not promise a link: a
// relation with no link of this kind gets none here.
bool RattacherStructureExistante(TBaseXiSco* B, uint32_t R, TypeGenreDureePrev g) {
  const uint32_t S = StructureCorrespondante(B, R, g);
  if (S == 0) return false;
  uint32_t L = 0, T = 0;
  // L receives the present link and T its structure. There is nothing to move without a link, or
  // when it already leads to S.
  if (!B->XiRelationStructureMatiereMEF()->ChercherPourGenreDuree(R, g, L, T) || T == S)
    return true;
  // Nobody else uses T, so it is deleted. Its link goes with it, which is why a new one is created
  // for S instead of L being moved.
  if (ServiteSeule(B, T)) {
    Structures(B)->Supprimer(T);
    uint32_t n = 0;
    LiensStructures(B)->Creer(S, R, n);
  } else {
    LiensStructures(B)->ModifierStructure(L, S);
  }
  return true;
}

// Runs when no structure of the new key exists yet. A structure that R alone uses is amended in
// place; a shared one must keep its key for the other relations, so R's link moves to a structure
// made for the new key.
void MettreAJourStructures(TBaseXiSco* B, uint32_t R, TypeGenreDureePrev g,
                           TypeChangement AChangement) {
  for (uint32_t L : LiensDuGenre(B, R, g)) {
    const uint32_t T = StructureDuLien(B, L);
    if (T == 0) continue;
    const TypeRelationMatiereMEF r = Lire(B, R);
    if (!ServiteSeule(B, T)) {
      if (!Positive(DureeDe(r, g))) continue;
      if (const uint32_t M = StructureCorrespondanteOuCreee(B, R, g))
        LiensStructures(B)->ModifierStructure(L, M);
      continue;
    }
    switch (AChangement) {
      case TypeChangement::Matiere: {
        // Both fields are set together, since a change of subject can also change which subject is
        // the parent and which the sub-subject.
        const auto [LMatiere, LSousMatiere] = B->XiRelationMatiereMEF()->GetMatiereEtMatiereMere(R);
        Structures(B)->ModifierMatiere(T, LMatiere);
        Structures(B)->ModifierSousMatiere(T, LSousMatiere);
        break;
      }
      case TypeChangement::Ponderation:
        Structures(B)->ModifierPonderation(T, r.NumeroPonderation);
        break;
      case TypeChangement::Modalite:
        Structures(B)->ModifierModalite(T, r.ModaliteDElection);
        break;
      // Discipline and durations do not come this way: ActualiserDisciplineDesStructures and
      // ActualiserDureeDesStructures handle them.
      default:
        break;
    }
  }
}

// To be called once the relation's row is written, because the new key is worked out from the
// stored row. For each kind with a duration, joining an existing structure is tried first;
// amending comes second, as it could otherwise give two structures the same key.
void ActualiserStructures(TBaseXiSco* B, uint32_t R, TypeChangement AChangement) {
  for (TypeGenreDureePrev g : KGenres)
    if (Positive(DureeDe(Lire(B, R), g)) && !RattacherStructureExistante(B, R, g))
      MettreAJourStructures(B, R, g, AChangement);
}

// After the relation's discipline went from AAncienne to ANouvelle. Only the
// structure's refusal of the new discipline (an exception of the system) is
// caught; it turns into the move to the structure of the new key. A link
// deleted with its structure is made again for the new key.
void ActualiserDisciplineDesStructures(TBaseXiSco* B, uint32_t R, uint32_t AAncienne,
                                       uint32_t ANouvelle) {
  // The links of the three kinds are gathered before the first change, because the loop deletes
  // structures and creates links.
  std::vector<uint32_t> LLiens;
  for (TypeGenreDureePrev g : KGenres)
    for (uint32_t L : LiensDuGenre(B, R, g)) LLiens.push_back(L);
  for (uint32_t L : LLiens) {
    const uint32_t T = StructureDuLien(B, L);
    if (T == 0) continue;
    // A copy, as T may be deleted below while its key and its kind are still needed.
    const TypeStructurePRV t = B->XiStructurePRV()->Article(T);
    const TypeGenreDureePrev g = t.GenreDuree;
    if (ServiteSeule(B, T)) {
      bool LRefusee = false;
      try {
        Structures(B)->ModifierDiscipline(T, ANouvelle);
      } catch (const Exception&) {
        LRefusee = true;
      }
      if (!LRefusee) {
        // The structure took the new discipline, so its discipline rows that bore the old one
        // follow. Rows of other disciplines stay as they are.
        const std::vector<uint32_t> d =
            B->XiRelationDisciplineStructurePRV()->ListerParStructureEtDiscipline(T, AAncienne);
        if (!d.empty())
          ServiceRequis<IServiceRelationDisciplineStructurePRV>(B)->ModifierDisciplineTableau(
              d, ANouvelle, OOT_AnnulerSiErreur);
      } else {
        // The key of T with the new discipline in place of the old: the structure that may already
        // hold it.
        const uint32_t U = B->XiStructurePRV()->ChercherParCle(
            t.NumeroNiveau, t.NumeroMatiere, t.Modalite, t.NumeroSousMatiere, ANouvelle,
            t.GenreDuree, t.DureeMEF, t.NumeroPonderation);
        if (U != 0) {
          // The link is moved before T is deleted, so it survives. If U is 0 the link goes with T,
          // and the end of the loop creates another.
          LiensStructures(B)->ModifierStructure(L, U);
          SupprimerDisciplinesDeStructure(B, T);
          RemettreAZero(B, U);
        }
        Structures(B)->Supprimer(T);
      }
    } else {
      // T stays for the other relations, but without its discipline rows and with its counts at 0;
      // R's link leaves it below.
      SupprimerDisciplinesDeStructure(B, T);
      RemettreAZero(B, T);
    }
    if (!Positive(DureeDe(Lire(B, R), g))) continue;
    const uint32_t M = StructureCorrespondanteOuCreee(B, R, g);
    if (M == 0) continue;
    // L still exists if T was kept or if the link had moved to U; it then only needs its target
    // set. Otherwise a new link is made, unless R already has one to M.
    if (B->XiRelationStructureMatiereMEF()->ArticleExiste(L)) {
      LiensStructures(B)->ModifierStructure(L, M);
    } else if (B->XiRelationStructureMatiereMEF()->ChercherRelation(M, R) == 0) {
      uint32_t n = 0;
      LiensStructures(B)->Creer(M, R, n);
    }
  }
}

// AClasses reaches the gdpClasse structures and AGroupes the gdpDedoublee ones; structures of kind
// gdpReduite are left alone by both. The links themselves do not change, so the list can be walked
// directly. A shared structure is reset for all its relations.
void ReinitialiserStructures(TBaseXiSco* B, uint32_t R, bool AClasses, bool AGroupes) {
  for (uint32_t L : B->XiRelationStructureMatiereMEF()->ListerStructures(R)) {
    const uint32_t T = StructureDuLien(B, L);
    if (T == 0) continue;
    const TypeGenreDureePrev g = B->XiStructurePRV()->Article(T).GenreDuree;
    if (!((AGroupes && g == gdpDedoublee) || (AClasses && g == gdpClasse))) continue;
    SupprimerDisciplinesDeStructure(B, T);
    RemettreAZero(B, T);
  }
}

// Expects the new duration to be stored already. Coming from zero there is no structure to update,
// only one to provide, and that needs a level; from any other value the existing links are
// reworked.
void TraiterChangementDeDuree(TBaseXiSco* B, uint32_t R, TypeDuree AAncienne,
                              TypeGenreDureePrev g) {
  if (ComparerDurees(AAncienne, TypeDuree()) == 0) {
    if (NiveauDuMEF(B, Lire(B, R).NumeroMEF) != 0) AssurerStructures(B, R, TypeGenresDureePrev{g});
    return;
  }
  ActualiserDureeDesStructures(B, R, g);
}

// --- The forecast services.

bool EffectifAutomatique(TBaseXiSco* B, uint32_t P) {
  // Must be asked before a service's links change, since the change itself would upset the answer.
  // Callers keep it and ask for a new computation afterwards only if it was true; any other head
  // count is left as it stands.
  return B->RequetesPrevisionnels()->EstEffectifDeServiceCoherent(P);
}

// A father that is neither a grouping nor deactivated, with a duration in at least one kind: the
// sum of the three is enough to tell, so 0 + 1 h + 0 passes.
bool EstPereActifAvecDuree(const TypeServicePrevisionnel& p) {
  return p.EstPere && !p.EstRegroupement && !p.Desactive &&
         Positive(p.DureeClasse + p.DureeDedoublee + p.DureeReduite);
}

// Gives forecast class C a service for R: a suitable one already there is only linked, otherwise
// one is built from the relation's values, linked, then completed with its sons and its class
// structures.
void CreerServicePourClassePrev(TBaseXiSco* B, uint32_t R, uint32_t C) {
  const TypeRelationMatiereMEF r = Lire(B, R);
  uint32_t n = 0;
  if (const uint32_t P =
          B->XiRelationServicePrevisionnelMatiereMEF()->ChoisirServicePourClassePrev(C, R)) {
    LiensServices(B)->Creer(P, R, n);
    return;
  }
  TypeServicePrevisionnel s;
  B->XiServicePrevisionnel()->ValeursParDefaut(s);
  s.NumeroClassePrev = C;
  s.NumeroMatiere = r.NumeroMatiere;
  s.NumeroDiscipline = r.NumeroDiscipline;
  s.DureeClasse = r.DureeClasseEtablissement;
  s.DureeDedoublee = r.DureeDedoubleeEtablissement;
  s.DureeReduite = r.DureeReduiteEtablissement;
  s.ModaliteDElection = r.ModaliteDElection;
  s.Effectif = 0;
  s.CreationManuelle = false;
  // A relation without any duration still gets its service, but a deactivated one, for which
  // neither sons nor structures are made below.
  s.Desactive = ComparerDurees(r.DureeClasseEtablissement + r.DureeDedoubleeEtablissement +
                                   r.DureeReduiteEtablissement,
                               TypeDuree()) == 0;
  uint32_t P = 0;
  ServicesPrev(B)->CreerSurModele(s, P);
  // A top service is its own father: the table's root of a row of father 0
  // is 0, so that row would match no relation and its automatic head count
  // would read as 0.
  ServicesPrev(B)->ModifierPere(P, true, P);
  LiensServices(B)->Creer(P, R, n);
  // The row is read afresh for each of the two tests, because ModifierPere and CreerFilsDePere
  // work on it in between.
  if (EstPereActifAvecDuree(B->XiServicePrevisionnel()->Article(P)))
    ServicesPrev(B)->CreerFilsDePere(P, false);
  if (EstPereActifAvecDuree(B->XiServicePrevisionnel()->Article(P)))
    ServiceRequis<IServiceStructureClassePrev>(B)->CreerDeServicePrevPourGenresDuree(P,
                                                                                     KTousGenres);
  // Comes last: the automatic head count depends on the service's relations, so the link must
  // exist. The 0 put in the model only holds the place until then.
  ServicesPrev(B)->ModifierEffectif(P, KEffectifARecalculer);
}

// Links service P to R. If P is linked to R's mother, that row is turned over to R instead of a
// second one being added: with mother 10, daughter 12 and service 7, the row 7-10 becomes 7-12. A
// top-level relation is its own mother, so finding that row means the link is already right.
void RattacherService(TBaseXiSco* B, uint32_t P, uint32_t R) {
  const TypeRelationMatiereMEF r = Lire(B, R);
  TypeServicePrevisionnel p;
  B->XiServicePrevisionnel()->LireExistant(P, p);
  TXiRelationServicePrevisionnelMatiereMEF* t = B->XiRelationServicePrevisionnelMatiereMEF();
  uint32_t n = 0;
  if (const uint32_t L = t->ChercherRelation(P, r.NumeroRelationMere); L != 0) {
    if (r.NumeroRelationMere != R) LiensServices(B)->ModifierRelationMatiereMEF(L, R);
  } else if (t->ChercherRelation(P, R) == 0) {
    LiensServices(B)->Creer(P, R, n);
  }
}

// The rows that link services to R, each deleted with the service left
// without relation (otherwise its automatic head count computed again).
// A row deleted each turn: the turns are bounded by the rows found first.
void SupprimerServicesPrevisionnels(TBaseXiSco* B, uint32_t R) {
  TCustomXi::VerifierArticleExiste(B->XiRelationMatiereMEF(), R, false);
  TXiRelationServicePrevisionnelMatiereMEF* t = B->XiRelationServicePrevisionnelMatiereMEF();
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  const size_t LTours = ArticlesDontChampVaut(t, u"NumeroRelationMatiereMEF", R).size();
  for (size_t i = 0; i < LTours; ++i) {
    // Read again at each turn, because deleting a service can take more than one of these rows
    // away.
    const std::vector<uint32_t> l = ArticlesDontChampVaut(t, u"NumeroRelationMatiereMEF", R);
    if (l.empty()) break;
    const uint32_t P = t->Article(l.front()).NumeroServicePrev;
    // Read while the link still stands; once it is deleted the head count would be compared with
    // fewer relations.
    const bool LAuto = EffectifAutomatique(B, P);
    LiensServices(B)->Supprimer(l.front());
    if (!B->XiServicePrevisionnel()->ArticleExiste(P)) continue;
    if (t->ListerParService(P).empty())
      ServicesPrev(B)->Supprimer(P);
    else if (LAuto)
      ServicesPrev(B)->ModifierEffectif(P, KEffectifARecalculer);
  }
  LPortee.Valider();
}

// Only one of AValeur and ADuree counts, depending on the change; callers pass 0 or an empty
// duration for the other.
void AppliquerAuService(TBaseXiSco* B, uint32_t P, TypeChangement AChangement, uint32_t AValeur,
                        TypeDuree ADuree) {
  IPtr<IServiceServicePrevisionnel> s = ServicesPrev(B);
  switch (AChangement) {
    case TypeChangement::Matiere:
      s->ModifierMatiere(P, AValeur);
      break;
    case TypeChangement::Ponderation:
      s->ModifierPonderation(P, AValeur);
      break;
    case TypeChangement::Discipline:
      s->ModifierDiscipline(P, AValeur);
      break;
    case TypeChangement::Modalite:
      s->ModifierModaliteDElection(P, static_cast<TypeModaliteDElection>(AValeur));
      break;
    case TypeChangement::DureeClasse:
      s->ActualisationDureeClasseEntiere(P, ADuree);
      break;
    case TypeChangement::DureeDedoublee:
      s->ActualisationDureeDedoublee(P, ADuree);
      break;
    case TypeChangement::DureeReduite:
      s->ActualisationDureeReduite(P, ADuree);
      break;
  }
}

// Carries a change already written on R to its services. A service used by several MEFs cannot be
// changed for one of them: R leaves it for another service. A service of one MEF is amended in
// place, unless another service of the class now suits R; R then joins that one and the old
// service is deleted.
void PropagerAuxServices(TBaseXiSco* B, uint32_t R, TypeChangement AChangement, uint32_t AValeur,
                         TypeDuree ADuree, const std::vector<uint32_t>& AAvant) {
  TXiRelationServicePrevisionnelMatiereMEF* t = B->XiRelationServicePrevisionnelMatiereMEF();
  for (uint32_t P : t->ListerServices(R)) {
    // Only services linked before the write and still linked now are handled.
    if (std::find(AAvant.begin(), AAvant.end(), P) == AAvant.end()) continue;
    const TypeServicePrevisionnel* p = B->XiServicePrevisionnel()->TrouverArticle(P);
    if (!p || !B->XiClassePrev()->ArticleExiste(p->NumeroClassePrev)) continue;
    const uint32_t C = p->NumeroClassePrev;
    // Chosen after the write, hence for R as it now stands. Either 0 or P itself means that there
    // is no other service to join.
    const uint32_t M = t->ChoisirServicePourClassePrev(C, R);
    // If P serves MEFs 3 and 5 and the relation of MEF 3 changes subject, P must keep the old
    // subject for MEF 5. R's link is removed, and R goes to M or to a service made for it.
    if (t->EnsembleMEF(P).size() != 1) {
      const bool LAuto = EffectifAutomatique(B, P);
      if (const uint32_t L = t->ChercherRelation(P, R)) {
        LiensServices(B)->Supprimer(L);
        if (LAuto) ServicesPrev(B)->ModifierEffectif(P, KEffectifARecalculer);
      }
      if (M != 0 && M != P) {
        const bool LAutoM = EffectifAutomatique(B, M);
        RattacherService(B, M, R);
        if (LAutoM) ServicesPrev(B)->ModifierEffectif(M, KEffectifARecalculer);
      } else {
        uint32_t n = 0;
        ServicesPrev(B)->CreerSelonRelationMatiereMEFPourClassePrev(R, C, false, n);
      }
      continue;
    }
    if (M != 0 && M != P) {
      const bool LAutoM = EffectifAutomatique(B, M);
      // R is attached to M before P is deleted, so it is not left without a service in between.
      RattacherService(B, M, R);
      ServicesPrev(B)->Supprimer(P);
      if (LAutoM) ServicesPrev(B)->ModifierEffectif(M, KEffectifARecalculer);
      continue;
    }
    AppliquerAuService(B, P, AChangement, AValeur, ADuree);
  }
}

void CreerStructuresEtServices(TBaseXiSco* B, uint32_t R) {
  const TypeRelationMatiereMEF r = Lire(B, R);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  if (NiveauDuMEF(B, r.NumeroMEF) != 0) AssurerStructures(B, R, KTousGenres);
  // The services do not depend on the level: a MEF without one gets no structure, but its forecast
  // classes still get their services.
  for (uint32_t C : B->XiRelationClassePrevMEF()->ListerClassesPrev(r.NumeroMEF))
    CreerServicePourClassePrev(B, R, C);
  LPortee.Valider();
}

// Nothing at all, not even a level, when the relation is already so.
void GererActivation(TBaseXiSco* B, uint32_t R, bool AActive) {
  TypeRelationMatiereMEF r = Lire(B, R);
  // The stored flag has the opposite sense: asking for active (true) with Desactivee false is
  // already the wanted state.
  if (r.Desactivee == !AActive) return;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  if (!AActive) {
    // On deactivation the structures are detached while the relation is still active, and the
    // services go after the flag is written.
    const std::vector<uint32_t> l = B->XiRelationStructureMatiereMEF()->ListerStructures(R);
    if (!l.empty()) LiensStructures(B)->DetacherStructuresTableau(l, OOT_AnnulerSiErreur);
  }
  // Read again, because the detachment above may have written this row and the first copy would
  // put its old values back.
  r = Lire(B, R);
  r.Desactivee = !AActive;
  Ecrire(B, R, r);
  // A relation with daughters is divided: its structures belong to them, so activating it creates
  // none.
  if (AActive && NiveauDuMEF(B, r.NumeroMEF) != 0 &&
      B->XiRelationRelationsMatiereMEF()->NombreFilles(R) == 0)
    AssurerStructures(B, R, KTousGenres);
  if (!AActive) {
    SupprimerServicesPrevisionnels(B, R);
  } else {
    for (uint32_t C : B->XiRelationClassePrevMEF()->ListerClassesPrev(r.NumeroMEF))
      if (const uint32_t L = B->XiRelationClassePrevMEF()->ChercherRelation(C, r.NumeroMEF))
        ServicesPrev(B)->CreerSelonRelationClassePrevMEF(L, R);
  }
  LPortee.Valider();
}

// --- The modifications: the frame has checked the relation and opened a
// level; the services of R are taken before the write.

template <class F>
void Modifier(TAppelDeclare& a, F AEcrire) {
  TypeRelationMatiereMEF r = Lire(a.Base, a.Numero);
  // AEcrire changes a copy, then the whole record is written. The callers go on to services and
  // structures only afterwards, as those read the stored row.
  AEcrire(r);
  Ecrire(a.Base, a.Numero, r);
}

std::vector<uint32_t> ServicesDe(TBaseXiSco* B, uint32_t R) {
  return B->XiRelationServicePrevisionnelMatiereMEF()->ListerServices(R);
}

// The pattern of the modifications that reach the forecast: note the services, write the row,
// carry the change to those services, then bring the structures to the new key.
void ModifierMatiere(TAppelDeclare& a) {
  const uint32_t v = Parametre<uint32_t>(a, u"ANumeroMatiere");
  const std::vector<uint32_t> s = ServicesDe(a.Base, a.Numero);
  Modifier(a, [&](TypeRelationMatiereMEF& r) { r.NumeroMatiere = v; });
  PropagerAuxServices(a.Base, a.Numero, TypeChangement::Matiere, v, {}, s);
  ActualiserStructures(a.Base, a.Numero, TypeChangement::Matiere);
}

void ModifierPonderation(TAppelDeclare& a) {
  const uint32_t v = Parametre<uint32_t>(a, u"ANumeroPonderation");
  const std::vector<uint32_t> s = ServicesDe(a.Base, a.Numero);
  Modifier(a, [&](TypeRelationMatiereMEF& r) { r.NumeroPonderation = v; });
  PropagerAuxServices(a.Base, a.Numero, TypeChangement::Ponderation, v, {}, s);
  ActualiserStructures(a.Base, a.Numero, TypeChangement::Ponderation);
}

void ModifierDiscipline(TAppelDeclare& a) {
  const uint32_t v = Parametre<uint32_t>(a, u"ANumeroDiscipline");
  const std::vector<uint32_t> s = ServicesDe(a.Base, a.Numero);
  // Read before the write, which overwrites it: the structures need the old discipline to find the
  // discipline rows to change.
  const uint32_t LAncienne = Lire(a.Base, a.Numero).NumeroDiscipline;
  Modifier(a, [&](TypeRelationMatiereMEF& r) { r.NumeroDiscipline = v; });
  ActualiserDisciplineDesStructures(a.Base, a.Numero, LAncienne, v);
  PropagerAuxServices(a.Base, a.Numero, TypeChangement::Discipline, v, {}, s);
}

void ModifierModalite(TAppelDeclare& a) {
  const TypeModaliteDElection v = Parametre<TypeModaliteDElection>(a, u"AModaliteDElection");
  const std::vector<uint32_t> s = ServicesDe(a.Base, a.Numero);
  Modifier(a, [&](TypeRelationMatiereMEF& r) { r.ModaliteDElection = v; });
  // The mode travels as a number and is cast back to its type in AppliquerAuService.
  PropagerAuxServices(a.Base, a.Numero, TypeChangement::Modalite, static_cast<uint32_t>(v), {}, s);
  ActualiserStructures(a.Base, a.Numero, TypeChangement::Modalite);
}

// The head count is not passed on to the forecast services; only the structures' counts are
// cleared, for classes and groups alike.
void ModifierEffectif(TAppelDeclare& a) {
  const uint32_t v = Parametre<uint32_t>(a, u"AEffectif");
  Modifier(a, [&](TypeRelationMatiereMEF& r) { r.Effectif = v; });
  ReinitialiserStructures(a.Base, a.Numero, true, true);
}

void ModifierEffectifParGroupe(TAppelDeclare& a) {
  const uint32_t v = Parametre<uint32_t>(a, u"AEffectifParGroupe");
  Modifier(a, [&](TypeRelationMatiereMEF& r) { r.EffectifParGroupe = v; });
  // Only the split structures depend on the size of a group here, so the class structures keep
  // their counts.
  ReinitialiserStructures(a.Base, a.Numero, false, true);
}

// G picks the field and C the matching service update, so the two must name the same kind; the
// pairs are fixed in the declaration.
template <TypeGenreDureePrev G, TypeChangement C>
void ModifierDureeEtablissement(TAppelDeclare& a) {
  const TypeDuree v = Parametre<TypeDuree>(a, u"ADuree");
  const std::vector<uint32_t> s = ServicesDe(a.Base, a.Numero);
  TypeDuree LAncienne;
  Modifier(a, [&](TypeRelationMatiereMEF& r) {
    // The old duration is taken in the same read as the write, just before it is replaced.
    LAncienne = DureeDe(r, G);
    DureeDe(r, G) = v;
  });
  PropagerAuxServices(a.Base, a.Numero, C, 0, v, s);
  // An equal duration, within the tolerance, leaves the structures and their counts alone; without
  // this test, entering the same value again would clear them.
  if (ComparerDurees(LAncienne, v) != 0) TraiterChangementDeDuree(a.Base, a.Numero, LAncienne, G);
}

void CreerSiNecessaireStructures(TAppelDeclare& a) {
  AssurerStructures(a.Base, a.Numero, Parametre<TypeGenresDureePrev>(a, u"AGenresDureePrev"));
}
void CreerStructuresEtServicesHook(TAppelDeclare& a) {
  CreerStructuresEtServices(a.Base, a.Numero);
}
void ActualiserDureeHook(TAppelDeclare& a) {
  ActualiserDureeDesStructures(a.Base, a.Numero, Parametre<TypeGenreDureePrev>(a, u"AGenreDuree"));
}
// Serves the array form; the single GererActivation goes through the class below. Both end in the
// same function.
void GererActivationHook(TAppelDeclare& a) {
  GererActivation(a.Base, a.Numero, Parametre<bool>(a, u"AActive"));
}
void SupprimerServicesHook(TAppelDeclare& a) {
  SupprimerServicesPrevisionnels(a.Base, a.Numero);
}

// --- Deletion: the structures, services and sub-service rows before the
// row goes; a mother left without daughter gets its forecast back after.

void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t R = a.Numero;
  // The record supplied by the frame, not a read of the table. ApresSuppression uses it the same
  // way, when the row is gone.
  const auto& r = *static_cast<const TypeRelationMatiereMEF*>(a.Enregistrement);
  const std::vector<uint32_t> l = B->XiRelationStructureMatiereMEF()->ListerStructures(R);
  if (!l.empty()) LiensStructures(B)->DetacherStructuresTableau(l, OOT_AnnulerSiErreur);
  SupprimerServicesPrevisionnels(B, R);
  IPtr<IServiceRelationRelationsMatiereMEF> s =
      ServiceRequis<IServiceRelationRelationsMatiereMEF>(B);
  // A top-level relation removes the rows that tie it to its daughters; a daughter removes the one
  // that ties it to its mother. That row must go before ApresSuppression, which counts the
  // daughters left.
  if (EstDeHautNiveau(r, R)) {
    const std::vector<uint32_t> f = B->XiRelationRelationsMatiereMEF()->ListerFilles(R);
    if (!f.empty()) s->SupprimerTableau(f, OOT_AnnulerSiErreur);
  } else if (const uint32_t L = B->XiRelationRelationsMatiereMEF()->GetNumeroParFille(R)) {
    s->Supprimer(L);
  }
}

void ApresSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const auto& r = *static_cast<const TypeRelationMatiereMEF*>(a.Enregistrement);
  const uint32_t Mo = r.NumeroRelationMere;
  // Nothing to give back if the deleted row was a top-level one, if the mother no longer exists,
  // or if she has other daughters. With mother 10 and daughters 11 and 12, deleting 11 leaves a
  // count of 1 and does nothing; deleting 12 brings it to 0, and 10 gets services and structures
  // again.
  if (EstDeHautNiveau(r, a.Numero) || !B->XiRelationMatiereMEF()->ArticleExiste(Mo) ||
      B->XiRelationRelationsMatiereMEF()->NombreFilles(Mo) != 0)
    return;
  for (uint32_t C : B->XiRelationClassePrevMEF()->ListerClassesPrev(r.NumeroMEF)) {
    uint32_t n = 0;
    ServicesPrev(B)->CreerSelonRelationMatiereMEFPourClassePrev(Mo, C, false, n);
  }
  AssurerStructures(B, Mo, KTousGenres);
}

// --- The methods written by hand.

class TMethodesRelationMatiereMEF : public TObjetInterfacable,
                                    public TNonApplicable_IServiceRelationMatiereMEF {
 public:
  TS_CLASSE(TMethodesRelationMatiereMEF, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationMatiereMEF)
  explicit TMethodesRelationMatiereMEF(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  void Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroMatiere, uint32_t ANumeroMEF,
             bool ADepuisGEP, uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) override;
  void CreerUnSousService(uint32_t ANumeroRelationMere, uint32_t& ANumeroCree) override;
  void GererActivation(uint32_t ANumeroRelationMatiereMEF, bool AActive) override {
    // The qualified name is needed: unqualified, the call would find this method itself, not the
    // function of the namespace.
    relation_matiere_mef::GererActivation(FBase, ANumeroRelationMatiereMEF, AActive);
  }
  void CreerManuelle(uint32_t ANumeroMatiere, std::span<const uint32_t> ATableauMEF) override;

 private:
  uint32_t DisciplineDepuisGEP(uint32_t AMatiere, uint32_t AEtablissement);
  TBaseXiSco* FBase;
};

// The discipline of the first national service of the subject's national
// subject for the establishment, through the base's mapping; 0 when any
// step finds nothing.
uint32_t TMethodesRelationMatiereMEF::DisciplineDepuisGEP(uint32_t AMatiere,
                                                          uint32_t AEtablissement) {
  TBaseXiSco* B = FBase;
  uint32_t G = 0;
  TXiRelationMatiereMatiereGEP* t = B->XiRelationMatiereMatiereGEP();
  // A subject may be mapped to several national subjects; the first one that belongs to the
  // establishment is kept.
  for (uint32_t n : ArticlesDontChampVaut(t, u"NumeroMatiere", AMatiere)) {
    const TypeMatiereGEP* m = B->XiMatiereGEP()->TrouverArticle(t->Article(n).NumeroMatiereGEP);
    if (m && m->NumeroEtablissementBase == AEtablissement) {
      G = t->Article(n).NumeroMatiereGEP;
      break;
    }
  }
  if (G == 0) return 0;
  const std::vector<uint32_t> s = ArticlesDontChampVaut(B->XiServiceGEP(), u"NumeroMatiere", G);
  if (s.empty()) return 0;
  const uint32_t D = B->XiServiceGEP()->Article(s.front()).NumeroDiscipline;
  // D is a national discipline number, so it is translated into the base's own discipline, and 0
  // is not looked up.
  return D == 0 ? 0 : B->XiDiscipline()->ChercherParDisciplineGEP(D);
}

// Makes the row and fills what it takes from elsewhere: from the mother for a sub-service, from
// the subject and the MEF for a top-level relation. No structure or forecast service is made here;
// that is left to the callers, once the durations are set.
void TMethodesRelationMatiereMEF::Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroMatiere,
                                        uint32_t ANumeroMEF, bool ADepuisGEP,
                                        uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) {
  TBaseXiSco* B = FBase;
  ANumeroCree = 0;
  TXiRelationMatiereMEF* t = B->XiRelationMatiereMEF();
  TypeRelationMatiereMEF r;
  t->ValeursParDefaut(r);
  r.NumeroRelationMere = ANumeroRelationMere;
  r.NumeroMatiere = ANumeroMatiere;
  r.NumeroMEF = ANumeroMEF;
  r.DepuisGEP = ADepuisGEP;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  const uint32_t R = t->CreerArticle(r);
  if (ANumeroRelationMere != 0) {
    uint32_t n = 0;
    ServiceRequis<IServiceRelationRelationsMatiereMEF>(B)->Creer(ANumeroRelationMere, R, n);
    // The row is read again after the daughter link is created, so that the write below does not
    // undo what that service may have stored in it.
    r = Lire(B, R);
    const TypeRelationMatiereMEF m = Lire(B, ANumeroRelationMere);
    r.NumeroDiscipline = m.NumeroDiscipline;
    r.Effectif = m.Effectif;
    r.EffectifParGroupe = m.EffectifParGroupe;
  } else {
    r = Lire(B, R);
    // A top-level relation must bear its own number as mother, which is known only once the row
    // exists; hence this second write.
    r.NumeroRelationMere = R;
    r.NumeroDiscipline = 0;
    if (const TypeMatiere* m = B->XiMatiere()->TrouverArticle(ANumeroMatiere)) {
      // The national path needs both the flag and an establishment. If it finds nothing the
      // discipline stays 0, with no return to the subject's own.
      if (ADepuisGEP && ANumeroEtablissement != 0)
        r.NumeroDiscipline = DisciplineDepuisGEP(ANumeroMatiere, ANumeroEtablissement);
      else
        r.NumeroDiscipline = m->NumeroDiscipline;
      r.EffectifParGroupe = m->EffectifParGroupe;
    }
    if (const TypeMEF* m = B->XiMEF()->TrouverArticle(ANumeroMEF)) r.Effectif = m->EffectifMEF;
  }
  Ecrire(B, R, r);
  LPortee.Valider();
  // Set after the validation, so a call that fails leaves 0 in ANumeroCree.
  ANumeroCree = R;
}

void TMethodesRelationMatiereMEF::CreerUnSousService(uint32_t ANumeroRelationMere,
                                                     uint32_t& ANumeroCree) {
  TBaseXiSco* B = FBase;
  const uint32_t M = ANumeroRelationMere;
  ANumeroCree = 0;
  TypeRelationMatiereMEF r = Lire(B, M);
  // There is one depth of division: a sub-service is not divided in turn, and the call ends with
  // ANumeroCree at 0.
  if (!EstDeHautNiveau(r, M)) return;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  // The mother's record serves as the model, so the daughter starts with the same subject, MEF,
  // durations and head counts; only the fields set here differ.
  r.Ident = 0;
  r.NumeroRelationMere = M;
  r.CreationManuelle = true;
  r.DepuisGEP = false;
  const uint32_t R = B->XiRelationMatiereMEF()->CreerArticle(r);
  uint32_t n = 0;
  ServiceRequis<IServiceRelationRelationsMatiereMEF>(B)->Creer(M, R, n);
  // Where a service of the class suits the daughter, RattacherService turns the mother's row over
  // to her; otherwise the daughter gets a new service.
  for (uint32_t C : B->XiRelationClassePrevMEF()->ListerClassesPrev(r.NumeroMEF)) {
    if (const uint32_t P =
            B->XiRelationServicePrevisionnelMatiereMEF()->ChoisirServicePourClassePrev(C, R))
      RattacherService(B, P, R);
    else
      ServicesPrev(B)->CreerSelonRelationMatiereMEFPourClassePrev(R, C, false, n);
  }
  // Listed after the loop on purpose: the services handed to the daughter are no longer the
  // mother's, so only those left over are deleted.
  const std::vector<uint32_t> s = ServicesDe(B, M);
  if (!s.empty()) ServicesPrev(B)->SupprimerTableau(s, OOT_ContinuerSiErreur);
  // The daughter link was made above, so 1 means a first daughter. She takes over the mother's
  // structure links, whose key is hers too as her row is a copy. From the second daughter on, the
  // mother has none left to give and AssurerStructures provides them.
  if (B->XiRelationRelationsMatiereMEF()->NombreFilles(M) == 1) {
    for (uint32_t L : B->XiRelationStructureMatiereMEF()->ListerStructures(M))
      LiensStructures(B)->ModifierRelationMatiereMEF(L, R);
  } else if (NiveauDuMEF(B, r.NumeroMEF) != 0) {
    AssurerStructures(B, R, KTousGenres);
  }
  LPortee.Valider();
  ANumeroCree = R;
}

// The first failing MEF undoes the whole call.
void TMethodesRelationMatiereMEF::CreerManuelle(uint32_t ANumeroMatiere,
                                                std::span<const uint32_t> ATableauMEF) {
  TBaseXiSco* B = FBase;
  TCustomXi::VerifierArticleExiste(B->XiMatiere(), ANumeroMatiere, false);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  for (uint32_t M : ATableauMEF) {
    uint32_t R = 0;
    // Goes through the service, with mother 0 for a top-level relation; its own level sits inside
    // the one opened here.
    Moi(B)->Creer(0, ANumeroMatiere, M, false, 0, R);
    TypeRelationMatiereMEF r = Lire(B, R);
    // Stored before the structures and services are made: a structure needs a positive duration,
    // and CreerServicePourClassePrev copies the durations into the service. One grid sequence is
    // given, for the class kind, hence the single kind passed below.
    r.DureeClasseEtablissement = B->ParametresGrille()->GetDureeSequence();
    r.CreationManuelle = true;
    Ecrire(B, R, r);
    if (NiveauDuMEF(B, M) != 0) AssurerStructures(B, R, TypeGenresDureePrev{gdpClasse});
    for (uint32_t C : B->XiRelationClassePrevMEF()->ListerClassesPrev(M))
      CreerServicePourClassePrev(B, R, C);
  }
  LPortee.Valider();
}

IPtr<IInterface> CreerMethodes(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TMethodesRelationMatiereMEF>(ABase));
}

}  // namespace relation_matiere_mef

const TDeclarationService& DeclarationServiceRelationMatiereMEF() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_matiere_mef;
  // A modification carried by its hook, alone or over an array (no success
  // counted).
  const auto Remplacee = [](const char16_t* AMethode, THookDeclare AHook, bool ATableau = false) {
    // The array form runs the same hook for each row, so a hook must rely on a.Numero alone to
    // know its relation.
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Tableau = ATableau,
                              .SansSucces = ATableau,
                              .ControlerParDefaut = false,
                              .Remplacer = std::move(AHook)};
  };
  // Methods absent from the operations, such as Creer, CreerUnSousService and CreerManuelle, come
  // from the object made by CreerMethodes. Both deletions carry the same two hooks, so an array
  // cleans up each row as a single deletion does. ModifierRelationMere accepts 0, which
  // EstDeHautNiveau reads as top-level.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationMatiereMEF",
      .Interface = IServiceRelationMatiereMEF::IID,
      .Table = &Relations,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"ModifierSurModele",
            .Genre = ModificationSurModele,
            .ControlerParDefaut = false},
           Remplacee(u"ModifierMatiere", &ModifierMatiere),
           Remplacee(u"ModifierPonderation", &ModifierPonderation),
           Remplacee(u"ModifierPonderationTableau", &ModifierPonderation, true),
           Remplacee(u"ModifierDiscipline", &ModifierDiscipline),
           Remplacee(u"ModifierDisciplineTableau", &ModifierDiscipline, true),
           Remplacee(u"ModifierModaliteDElection", &ModifierModalite),
           Remplacee(u"ModifierEffectif", &ModifierEffectif),
           Remplacee(u"ModifierEffectifTableau", &ModifierEffectif, true),
           Remplacee(u"ModifierEffectifParGroupe", &ModifierEffectifParGroupe),
           Remplacee(u"ModifierEffectifParGroupeTableau", &ModifierEffectifParGroupe, true),
           {.Methode = u"ModifierDureeMinimum", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierDureeMaximum", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierDureeDedoublee",
            .Genre = Modification,
            .ControlerParDefaut = false},
           Remplacee(u"ModifierDureeClasseEtablissement",
                     &ModifierDureeEtablissement<gdpClasse, TypeChangement::DureeClasse>),
           Remplacee(u"ModifierDureeDedoubleeEtablissement",
                     &ModifierDureeEtablissement<gdpDedoublee, TypeChangement::DureeDedoublee>),
           Remplacee(u"ModifierDureeReduiteEtablissement",
                     &ModifierDureeEtablissement<gdpReduite, TypeChangement::DureeReduite>),
           Remplacee(u"CreerSiNecessaireStructurePRVPourDureesDuGenre",
                     &CreerSiNecessaireStructures),
           Remplacee(u"CreerStructurePRVEtServicesPrevisionnels", &CreerStructuresEtServicesHook),
           {.Methode = u"ModifierRelationMere",
            .Genre = Modification,
            .Champ = u"NumeroRelationMere",
            .ControlerParDefaut = false},
           Remplacee(u"ActualiserDureeDesStructuresPRV", &ActualiserDureeHook),
           Remplacee(u"GererActivationTableau", &GererActivationHook, true),
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = &AvantSuppression,
            .Apres = &ApresSuppression},
           Remplacee(u"SupprimerServicesPrevisionnel", &SupprimerServicesHook),
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .SansSucces = true,
            .ControlerParDefaut = false,
            .Avant = &AvantSuppression,
            .Apres = &ApresSuppression}},
      .Liens = {{u"Creer", u"ANumeroRelationMere", &Relations},
                {u"Creer", u"ANumeroMatiere", &Matieres},
                {u"Creer", u"ANumeroMEF", &MEFs},
                {u"Creer", u"ANumeroEtablissement", &Etablissements},
                {u"Creer", u"ANumeroCree", &Relations},
                {u"CreerUnSousService", u"ANumeroRelationMere", &Relations},
                {u"CreerUnSousService", u"ANumeroCree", &Relations},
                {u"ModifierMatiere", u"ANumeroMatiere", &Matieres, Existant},
                {u"ModifierPonderation", u"ANumeroPonderation", &Ponderations, Existant},
                {u"ModifierPonderationTableau", u"ANumeroPonderation", &Ponderations, Existant},
                {u"ModifierDiscipline", u"ANumeroDiscipline", &Disciplines},
                {u"ModifierDisciplineTableau", u"ANumeroDiscipline", &Disciplines},
                {u"ModifierRelationMere", u"ANumeroRelationMere", &Relations, ZeroOuExistant},
                {u"GererActivation", u"ANumeroRelationMatiereMEF", &Relations},
                {u"CreerManuelle", u"ANumeroMatiere", &Matieres},
                {u"CreerManuelle", u"ATableauMEF.Elements", &MEFs}},
      .MethodesPropres = &CreerMethodes,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationMatiereMEF);

}  // namespace tessaron
