// The priorities of resources for a group of rooms.
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"

namespace tessaron {

// Ranks resources for groups of rooms. Three indexes serve it: one forbids a second row for the
// same resource in a group, one orders a group's rows by kind and priority, and one starts from
// the resource. The rooms table supplies both the reference check on the group and the number of
// the empty room, which is barred as a group. The table pointer may be null, and both rules are
// then left out.
TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base(TXiSalle* ASalles)
    : FSalles(ASalles) {
  FIndexGroupeRessource =
      CreerIndex(true, {u"NumeroGroupeDeSalles", u"GenreRessource", u"NumeroRessource"});
  FIndexGroupePriorite =
      CreerIndex(false, {u"NumeroGroupeDeSalles", u"GenreRessource", u"PrioriteRessource"});
  // The two indexes above begin with the group, so they cannot serve a search that knows only the
  // resource.
  FIndexRessource = CreerIndex(false, {u"GenreRessource", u"NumeroRessource"});
}

void TXiPrioriteRessourceGroupeDeSalles_Base::DeclarerReferencements() {
  TXiSco<TypePrioriteRessourceGroupeDeSalles>::DeclarerReferencements();
  if (FSalles) DeclarerReference({u"NumeroGroupeDeSalles"}, FSalles, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, false, u"GenreRessource",
                            {u"NumeroRessource"});
}

void TXiPrioriteRessourceGroupeDeSalles_Base::DeclarerValeursInterdites() {
  TXiSco<TypePrioriteRessourceGroupeDeSalles>::DeclarerValeursInterdites();
  // A number of 0 means there is no empty room to bar. If the empty room is row 4, then 4 is
  // refused as a group.
  if (FSalles && FSalles->NumeroSalleVide() != 0)
    AjouterValeurInterdite(u"NumeroGroupeDeSalles", FSalles->NumeroSalleVide());
}

TXiPrioriteRessourceGroupeDeSalles::TXiPrioriteRessourceGroupeDeSalles(
    TXiClientServeur_* /*AClasses*/, TXiClientServeur_* /*AGroupes*/,
    TXiClientServeur_* /*AParties*/, TXiClientServeur_* /*AProfesseurs*/, TXiSalle* ASalles)
    : TXiPrioriteRessourceGroupeDeSalles_Base(ASalles) {}

void TXiPrioriteRessourceGroupeDeSalles::ValeursParDefaut(
    TypePrioriteRessourceGroupeDeSalles& AEnregistrement) {
  TXiPrioriteRessourceGroupeDeSalles_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroGroupeDeSalles = 0;
  AEnregistrement.NumeroRessource = 0;
  // Replaces the record's own initial kind, Professeur; a search key built directly from the
  // record does not get this value.
  AEnregistrement.GenreRessource = TypeGenreRessource::Classe;
}

std::vector<uint32_t> TXiPrioriteRessourceGroupeDeSalles::ListerPrioritesDeRessource(
    uint32_t ARessource, TypeGenreRessource AGenre) {
  TypePrioriteRessourceGroupeDeSalles LCle;
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  // Both fields are compared, giving the resource's rows across all groups of rooms.
  return IndexRessource()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiPrioriteRessourceGroupeDeSalles::ListerPrioritesDuGroupeDeSalles(
    uint32_t AGroupeDeSalles) {
  TypePrioriteRessourceGroupeDeSalles LCle;
  LCle.NumeroGroupeDeSalles = AGroupeDeSalles;
  // Only the group is compared, and priorities are ordered within one kind: a row of priority 5
  // may precede a row of priority 1 of another kind.
  return IndexGroupePriorite()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
