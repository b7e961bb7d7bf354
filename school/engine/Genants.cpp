/*
 * Records, place by place, the courses in the way and their weeks, as linked chains sorted by
 * ascending course number with one node per course. Additions merge weeks into an existing node or
 * insert a new one, and a per-place pointer to the last node touched shortens the search. Nodes
 * come from a block allocator and are given up together when the list is emptied, which also
 * raises a generation number. Views and their enumerators read the chains in place, filtering
 * nodes as they go, so they must not outlive that emptying; debug builds check this through the
 * generation.
 */
#include "school/engine/Genants.h"

#include <algorithm>

namespace tessaron {

// --- TGenants

void TGenants::VerifierValide() const {
#ifndef NDEBUG
  assert((!FProprietaire || FProprietaire->Generation() == FGeneration) &&
         "view used after its list was emptied or copied over");
#endif
}

// Gives the course number when exactly one node concerns the view, and 0 for none or several:
// among 12, 15 and 20, if 15 alone matches the result is 15, and if 20 matches too it is 0.
uint32_t TGenants::GetUnique() {
  if (FSolo != 0) return FSolo;
  VerifierValide();
  const TGenant* n = FNoeud;
  while (n && !Concerne(*n)) n = n->FGenantSuivant;
  if (!n) return 0;
  for (const TGenant* m = n->FGenantSuivant; m; m = m->FGenantSuivant)
    if (Concerne(*m)) return 0;
  // Remembering the answer turns the view into a solo one: later calls and enumerators use the
  // number without walking the chain, and AjouterVue's assertion no longer accepts it.
  FSolo = n->NumeroGenant;
  return FSolo;
}

// --- TEnumerateurGenants

TEnumerateurGenants::TEnumerateurGenants(const TGenants& AVue) : FVue(AVue), FNoeud(AVue.FNoeud) {
  if (FVue.FSolo == 0) {
    FVue.VerifierValide();
    AvancerAuConcerne();
  }
}

void TEnumerateurGenants::AvancerAuConcerne() {
  while (FNoeud && !FVue.Concerne(*FNoeud)) FNoeud = FNoeud->FGenantSuivant;
}

// FNoeud is kept one step ahead, on the next node to give, or null at the end. A course inserted
// between the current node and that one during the walk is therefore not seen.
bool TEnumerateurGenants::MoveNext() {
  if (FVue.FSolo != 0) {
    if (FSoloRendu) return false;
    FSoloRendu = true;
    FCurrent = FVue.FSolo;
    return true;
  }
  if (!FNoeud) return false;
  // Checked before the node is read, since emptying the list lets its nodes be handed out again.
  FVue.VerifierValide();
  FCurrent = FNoeud->NumeroGenant;
  FNoeud = FNoeud->FGenantSuivant;
  AvancerAuConcerne();
  return true;
}

// --- TAllocateurGenants

TGenant* TAllocateurGenants::Allouer() {
  // A full block gives way to the next one already owned, if there is one; a new block is made
  // when none is left. Growing FBlocs moves the block pointers, not the nodes, so links between
  // nodes stay valid.
  if (FBloc < FBlocs.size() && FIndex == KTailleBloc) {
    ++FBloc;
    FIndex = 0;
  }
  if (FBloc == FBlocs.size()) {
    FBlocs.push_back(std::make_unique<TGenant[]>(KTailleBloc));
    FIndex = 0;
  }
  // The node may come from a reused block, so it is reset before being returned: callers count on
  // empty weeks and a null link.
  TGenant* n = &FBlocs[FBloc][FIndex++];
  *n = TGenant();
  return n;
}

// --- TGenantsParPlace

TGenantsParPlace::TGenantsParPlace(int32_t ANbPlaces)
    : FGenantsParPlace(size_t(ANbPlaces > 0 ? ANbPlaces : 0)), FDerniers(FGenantsParPlace.size()) {}

// ALien addresses the link itself, so inserting at the head and in the middle is the same
// operation. Adding 5 to 3, 7 stops at the link of 3 and gives 3, 5, 7; adding 7 merges weeks
// instead. ALien ends just after the node, so a caller reusing it must pass ascending numbers or
// the order breaks.
TGenant* TGenantsParPlace::AjouterDepuis(TGenant**& ALien, uint32_t ANumeroCours,
                                         const TypeDomaine& ADomaine, bool AEstDirect) {
  while (*ALien && (*ALien)->NumeroGenant < ANumeroCours) ALien = &(*ALien)->FGenantSuivant;
  TGenant* g = *ALien;
  if (g && g->NumeroGenant == ANumeroCours) {
    g->Domaine.AjouterDomaine(ADomaine);
    // Direct weeks go into both sets, which keeps DomaineOuDirect within Domaine.
    if (AEstDirect) g->DomaineOuDirect.AjouterDomaine(ADomaine);
  } else {
    g = FAllocateur.Allouer();
    g->NumeroGenant = ANumeroCours;
    g->Domaine = ADomaine;
    if (AEstDirect) g->DomaineOuDirect = ADomaine;
    g->FGenantSuivant = *ALien;
    *ALien = g;
  }
  ALien = &g->FGenantSuivant;
  return g;
}

void TGenantsParPlace::AjouterGenant(uint32_t ANumeroCours, int32_t APlace,
                                     const TypeDomaine& ADomaine, bool AEstDirect) {
  const size_t p = Case(APlace);
  // Courses mostly arrive in ascending order: the walk starts at the node
  // last touched when it does not come after the course.
  TGenant*& dernier = FDerniers[p];
  // With chain 3, 7, 12 and 7 touched last, adding 9 starts after 7, while adding 5 has to start
  // again from the head.
  TGenant** lien = &FGenantsParPlace[p];
  if (dernier && dernier->NumeroGenant <= ANumeroCours) {
    if (dernier->NumeroGenant == ANumeroCours) {
      dernier->Domaine.AjouterDomaine(ADomaine);
      if (AEstDirect) dernier->DomaineOuDirect.AjouterDomaine(ADomaine);
      return;
    }
    lien = &dernier->FGenantSuivant;
  }
  dernier = AjouterDepuis(lien, ANumeroCours, ADomaine, AEstDirect);
}

void TGenantsParPlace::AjouterGenant(uint32_t ANumeroCours, int32_t APlace, int32_t ASemaine,
                                     bool AEstDirect) {
  TypeDomaine d;
  d.AjouterSemaine(ASemaine);
  AjouterGenant(ANumeroCours, APlace, d, AEstDirect);
}

void TGenantsParPlace::AjouterVue(const TGenants& AVue, int32_t APlace, const TypeDomaine& ADomaine,
                                  bool AEstDirect) {
  assert(AVue.FSolo == 0 && "a chained view");
  AVue.VerifierValide();
  const size_t p = Case(APlace);
  // The view's courses come in ascending order: each is searched from the
  // link the previous one left, so the place's chain is walked once.
  TGenant** lien = &FGenantsParPlace[p];
  // Starts from the existing value so that a view with no concerned course leaves the shortcut as
  // it was.
  TGenant* dernier = FDerniers[p];
  for (const TGenant* g = AVue.FNoeud; g; g = g->FGenantSuivant) {
    // The weeks recorded are ADomaine, not those of the view's node.
    if (AVue.Concerne(*g)) dernier = AjouterDepuis(lien, g->NumeroGenant, ADomaine, AEstDirect);
  }
  FDerniers[p] = dernier;
}

void TGenantsParPlace::AjouterChaineParSemaines(const TGenant* AChaine, int32_t APlace,
                                                uint64_t ASemaines, bool AEstDirect) {
  const size_t p = Case(APlace);
  TGenant** lien = &FGenantsParPlace[p];
  TGenant* dernier = FDerniers[p];
  for (const TGenant* g = AChaine; g; g = g->FGenantSuivant) {
    // Each node brings its own weeks cut to the mask: 0110 with mask 0011 gives 0010. A node left
    // with none is skipped, otherwise the place would list a course without weeks.
    const uint64_t w = g->Domaine.Valeur() & ASemaines;
    if (w) dernier = AjouterDepuis(lien, g->NumeroGenant, TypeDomaine::DepuisValeur(w), AEstDirect);
  }
  FDerniers[p] = dernier;
}

// A course has a single node per place, so counting nodes counts distinct courses.
int32_t TGenantsParPlace::NombreGenants(int32_t APlace, const TypeDomaine& ADomaine) const {
  int32_t r = 0;
  for (const TGenant* n = FGenantsParPlace[Case(APlace)]; n; n = n->FGenantSuivant)
    if (n->Concerne(ADomaine, false)) ++r;
  return r;
}

TypeEnsembleCardinal TGenantsParPlace::GetGenants(int32_t APlace,
                                                  const TypeDomaine& ADomaine) const {
  // The chain is sorted: the numbers arrive in order.
  std::vector<uint32_t> v;
  for (const TGenant* n = FGenantsParPlace[Case(APlace)]; n; n = n->FGenantSuivant)
    if (n->Concerne(ADomaine, false)) v.push_back(n->NumeroGenant);
  TypeEnsembleCardinal r;
  r.Assign(std::span<const uint32_t>(v));
  return r;
}

bool TGenantsParPlace::ContientUnCours(int32_t APlace, const TypeDomaine& ADomaine,
                                       const TypeEnsembleCardinal& AListeCours) const {
  for (const TGenant* n = FGenantsParPlace[Case(APlace)]; n; n = n->FGenantSuivant)
    if (n->Concerne(ADomaine, false) && AListeCours.Contains(n->NumeroGenant)) return true;
  return false;
}

// Appends at the tail to keep the ascending order, with nodes from this list's own allocator, so
// the copy does not depend on the source's lifetime.
TGenant* TGenantsParPlace::CopierChaine(const TGenant* ANoeud) {
  TGenant* tete = nullptr;
  TGenant** lien = &tete;
  for (; ANoeud; ANoeud = ANoeud->FGenantSuivant) {
    TGenant* n = FAllocateur.Allouer();
    n->NumeroGenant = ANoeud->NumeroGenant;
    n->Domaine = ANoeud->Domaine;
    n->DomaineOuDirect = ANoeud->DomaineOuDirect;
    *lien = n;
    lien = &n->FGenantSuivant;
  }
  return tete;
}

void TGenantsParPlace::Copier(const TGenantsParPlace& ASource) {
  assert(&ASource != this && "a list is not copied onto itself");
  // Emptying comes before copying because the new nodes may reuse the old blocks; on a self-copy
  // it would wipe the source before it was read.
  Vider();
  FGenantsParPlace.assign(ASource.FGenantsParPlace.size(), nullptr);
  FDerniers.assign(FGenantsParPlace.size(), nullptr);
  for (size_t p = 0; p < FGenantsParPlace.size(); ++p)
    FGenantsParPlace[p] = CopierChaine(ASource.FGenantsParPlace[p]);
}

void TGenantsParPlace::CopierALaPlace(const TGenantsParPlace& ASource, int32_t APlace) {
  FGenantsParPlace[Case(APlace)] = CopierChaine(ASource.FGenantsParPlace[ASource.Case(APlace)]);
  // The old shortcut points into the replaced chain; an addition through it would miss the new
  // one.
  FDerniers[Case(APlace)] = nullptr;
}

// Heads and shortcuts are cleared along with the allocator, since they would otherwise point to
// nodes about to be reused. The number of places is unchanged.
void TGenantsParPlace::Vider() {
  std::fill(FGenantsParPlace.begin(), FGenantsParPlace.end(), nullptr);
  std::fill(FDerniers.begin(), FDerniers.end(), nullptr);
  FAllocateur.Vider();
  ++FGeneration;
}

// --- TGenantsCollectifsParPlace

void TGenantsCollectifsParPlace::Fusionner(const TGenantsParPlace& AGenants) {
  // Lists of different sizes merge over the places they share: 40 and 35 places give the first 35.
  const int32_t n = std::min(NbPlaces(), AGenants.NbPlaces());
  for (int32_t p = 0; p < n; ++p)
    for (const TGenant* g = AGenants.Tete(p); g; g = g->FGenantSuivant) {
      AjouterGenant(g->NumeroGenant, p, g->Domaine, false);
      // A second call carries the direct weeks, so they stay marked apart from the rest of the
      // course's weeks.
      AjouterGenant(g->NumeroGenant, p, g->DomaineOuDirect, true);
    }
}

}  // namespace tessaron
