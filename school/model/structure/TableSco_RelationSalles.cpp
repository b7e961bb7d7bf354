// The groups of rooms.
#include "school/model/structure/TableSco_RelationSalles.h"

#include <algorithm>

namespace tessaron {

// --- TXiRelationSalles_Base

TXiRelationSalles_Base::TXiRelationSalles_Base(TXiSalle* ASalles) : FSalles(ASalles) {
  // The pair is unique, not the room: a room may belong to several groups, but once to each.
  FIndexGroupe = CreerIndex(true, {u"NumeroGroupe", u"NumeroSalle"});
  FIndexSalle = CreerIndex(false, {u"NumeroSalle", u"NumeroGroupe"});
  FIndexPriorite = CreerIndex(false, {u"NumeroGroupe", u"PrioriteSalle"});
}

void TXiRelationSalles_Base::DeclarerReferencements() {
  TXiSco<TypeRelationSalles>::DeclarerReferencements();
  if (FSalles) DeclarerReference({u"NumeroGroupe", u"NumeroSalle"}, FSalles, false);
}

void TXiRelationSalles_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationSalles>::DeclarerValeursInterdites();
  // The number 0 means that no empty room is designated, and then nothing is forbidden here. The
  // designated number is read when this method runs.
  if (FSalles && FSalles->NumeroSalleVide() != 0) {
    AjouterValeurInterdite(u"NumeroGroupe", FSalles->NumeroSalleVide());
    AjouterValeurInterdite(u"NumeroSalle", FSalles->NumeroSalleVide());
  }
}

// --- TXiRelationSalles

TXiRelationSalles::TXiRelationSalles(TXiSalle* ASalles) : TXiRelationSalles_Base(ASalles) {}

std::vector<uint32_t> TXiRelationSalles::ListerRelationsDeSalle(uint32_t ASalle) {
  TypeRelationSalles LCle;
  LCle.NumeroSalle = ASalle;
  return IndexSalle()->ChercherNumeros(&LCle, 1);
}

uint32_t TXiRelationSalles::ChercherGroupeDeSalle(uint32_t ASalle) {
  TypeRelationSalles LCle;
  LCle.NumeroSalle = ASalle;
  // Only the room is compared; the group being the second field of the index, the first match is
  // the smallest group. Room 5 in groups 9 and 3 gives 3, and the walks upward go on from 3 alone.
  const uint32_t n = IndexSalle()->Chercher(&LCle, 1);
  return n ? Article(n).NumeroGroupe : 0;
}

uint32_t TXiRelationSalles::ChercherGroupeRacine(uint32_t ASalle) {
  // As in EstDansGroupe: a walk of more steps than there are memberships
  // goes round a cycle, which has no root. Nothing allocated.
  int64_t LPas = int64_t(NbArticles()) + 1;
  uint32_t LGroupe = 0;
  for (uint32_t g = ChercherGroupeDeSalle(ASalle); g != 0; g = ChercherGroupeDeSalle(g)) {
    // With two memberships LPas starts at 3. If 1 is in 2 and 2 is in 3, the walk from 1 takes two
    // steps and gives 3. If 1 is in 2 and 2 is in 1, the fourth step brings LPas to -1 and the
    // answer is 0.
    if (--LPas < 0) return 0;
    LGroupe = g;
  }
  // Holds the last group passed before the walk found none above it; still 0 if the room is in no
  // group.
  return LGroupe;
}

uint32_t TXiRelationSalles::SalleRacine(uint32_t ASalle) {
  const uint32_t g = ChercherGroupeRacine(ASalle);
  return g ? g : ASalle;
}

bool TXiRelationSalles::EstDansGroupe(uint32_t ASalle, uint32_t AGroupe) {
  // A room counts as within itself, even with no membership at all.
  if (ASalle == AGroupe) return true;
  // Each step follows one membership: a walk of more steps than there are
  // memberships has come back to a group it passed, and has met every group
  // above the room. Nothing allocated: the constraint engine asks this for
  // every room of a course.
  int64_t LPas = int64_t(NbArticles()) + 1;
  // The bound only matters on a cycle that does not contain AGroupe: the walk then stops after
  // NbArticles() + 1 groups and the answer is false.
  for (uint32_t g = ChercherGroupeDeSalle(ASalle); g != 0 && LPas > 0;
       g = ChercherGroupeDeSalle(g), --LPas)
    if (g == AGroupe) return true;
  return false;
}

std::vector<uint32_t> TXiRelationSalles::ListerRelationsDuGroupeDeSalles(uint32_t AGroupe,
                                                                         uint32_t AOptions) {
  std::vector<uint32_t> r;
  TypeRelationSalles LCle;
  LCle.NumeroGroupe = AGroupe;
  for (const uint32_t n : IndexGroupe()->ChercherNumeros(&LCle, 1)) {
    const uint32_t LMembre = Article(n).NumeroSalle;
    // The number of occurrences decides, not whether the member has members of its own: a group
    // with one occurrence is handled as a simple room.
    if (Salles()->EstSalleMultiple(LMembre)) {
      if (AOptions & CRelationsSallesMultiples) r.push_back(n);
      if (AOptions & CRelationsSousGroupes) {
        // The inner call asks for simple rooms only, so the recursion ends one level down even if
        // the groups form a cycle. If group 10 holds simple room 1 and multiple room 20, and 20
        // holds simple room 2 and multiple room 30, the options 1 | 4 give the rows of 1 and 2; 30
        // is left out.
        const std::vector<uint32_t> s =
            ListerRelationsDuGroupeDeSalles(LMembre, CRelationsSallesSimples);
        // These rows have LMembre as their NumeroGroupe, not AGroupe. A room that is both a direct
        // member and a member of LMembre appears once for each row.
        r.insert(r.end(), s.begin(), s.end());
      }
    } else if (AOptions & CRelationsSallesSimples) {
      r.push_back(n);
    }
  }
  return r;
}

std::vector<uint32_t> TXiRelationSalles::ListerSallesDuGroupe(uint32_t AGroupe, uint32_t AOptions) {
  std::vector<uint32_t> r;
  for (const uint32_t n : ListerRelationsDuGroupeDeSalles(AGroupe, AOptions))
    r.push_back(Article(n).NumeroSalle);
  return r;
}

int32_t TXiRelationSalles::NombreOccurrencesDuGroupe(uint32_t AGroupe, uint32_t AOptions) {
  int32_t r = 0;
  // A simple room of 1 occurrence and a multiple room of 3 give 4. A room listed twice is added
  // twice.
  for (const uint32_t s : ListerSallesDuGroupe(AGroupe, AOptions))
    r += Salles()->GetNombreDOccurences(s);
  return r;
}

uint32_t TXiRelationSalles::PrioriteMaxDuGroupe(uint32_t AGroupe) {
  uint32_t r = 0;
  // Without CRelationsSousGroupes the rows are those of AGroupe itself, so priorities set inside a
  // subgroup do not count.
  for (const uint32_t n : ListerRelationsDuGroupeDeSalles(
           AGroupe, CRelationsSallesSimples | CRelationsSallesMultiples))
    r = std::max(r, Article(n).PrioriteSalle);
  return r;
}

int32_t TXiRelationSalles::GenreSalle(uint32_t ASalle) {
  // Needed because EstSalleMultiple is false for an absent number, which would otherwise be
  // flagged as a simple room.
  if (!Salles()->ArticleExiste(ASalle)) return 0;
  const uint32_t LGroupe = ChercherGroupeDeSalle(ASalle);
  if (Salles()->EstSalleMultiple(ASalle))
    return CGenreSalleMultiple | (LGroupe ? CGenreSalleDansGroupe : 0);
  int32_t r = CGenreSalleSimple;
  if (LGroupe) {
    r |= CGenreSalleDansGroupe;
    // Looks one level further up, for simple rooms only. A simple room in a group that is itself
    // in a group gives 1 | 4 | 8 = 13; a multiple room in a group gives 2 | 4 = 6 at most.
    if (ChercherGroupeDeSalle(LGroupe)) r |= CGenreSalleDansGroupeDeGroupe;
  }
  return r;
}

}  // namespace tessaron
