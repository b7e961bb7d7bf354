// The national-structure queries.
#include "school/queries/structure/RequetesStructuresGEP.h"

#include <algorithm>
#include <set>

namespace tessaron {

// Groups are compared with GEP groups in two ways. CorrespondanceGroupeGEP checks that the
// classes' divisions appear among those of the GEP group, while CompositionsConcordent pairs
// components and divisions one to one. Both fill a map from class part to division as they go, so
// its content is meaningful only when they return true. EstGroupeCorrespondantGEP and
// GroupesCompatibles keep the verdict and drop the map.
TRequetesStructuresGEP::TRequetesStructuresGEP(
    TXiProfesseurGEP* AProfesseursGEP, TXiCivilite* ACivilites,
    TXiRelationGroupeComposante* AComposantes, TXiClasse* AClasses, TXiPartieDeClasse* AParties,
    TXiRelationGroupeDivisionGEP* ARelationsGroupeDivision)
    : FProfesseursGEP(AProfesseursGEP),
      FCivilites(ACivilites),
      FComposantes(AComposantes),
      FClasses(AClasses),
      FParties(AParties),
      FRelationsGroupeDivision(ARelationsGroupeDivision) {}

uint32_t TRequetesStructuresGEP::CiviliteDeProfesseurGEP(uint32_t AProfesseurGEP) {
  const TypeProfesseurGEP* p = FProfesseursGEP->TrouverArticle(AProfesseurGEP);
  // A missing teacher and a Sexe of 0 both give 0. Past this test, 1 and 2 have their own title
  // and any other value falls to OCC_Pre_Mademoiselle.
  if (!p || p->Sexe == 0) return 0;
  const TypeOrigineCreationCivilite o =
      p->Sexe == 1 ? OCC_Pre_Monsieur : (p->Sexe == 2 ? OCC_Pre_Madame : OCC_Pre_Mademoiselle);
  return FCivilites->TrouverParOrigine(o);
}

bool TRequetesStructuresGEP::CorrespondanceGroupeGEP(
    uint32_t AGroupe, uint32_t AGroupeGEP, TypeCorrespondancePartieDivisionGEP& ACorrespondance) {
  ACorrespondance.clear();
  std::vector<uint32_t> LDivisions;
  for (uint32_t n : FRelationsGroupeDivision->ListerParGroupeComposante(AGroupeGEP))
    LDivisions.push_back(FRelationsGroupeDivision->Article(n).NumeroDivision);
  // Only the counts are compared at this point: the GEP group's division relations against the
  // group's distinct classes. Whether the divisions agree is checked per component below.
  if (LDivisions.size() != FComposantes->EnsembleClassesDuGroupe(AGroupe).size()) return false;
  const std::vector<TypeGenreRessourceEtNumero> LComposantes =
      FComposantes->ListeComposantesDuGroupe(AGroupe);
  if (LComposantes.empty()) return false;
  // The classes one of whose parts was recorded: a later part of such a
  // class removes them all and is not recorded.
  std::set<uint32_t> LClassesVues;
  for (const TypeGenreRessourceEtNumero& c : LComposantes) {
    const bool LEstPartie = c.Genre == TypeGenreRessource::PartieDivision;
    uint32_t LClasse = 0;
    if (c.Genre == TypeGenreRessource::Classe) LClasse = c.Numero;
    if (LEstPartie) LClasse = FParties->GetNumeroClasse(c.Numero);
    const TypeClasse* cl = FClasses->TrouverArticle(LClasse);
    if (!cl ||
        std::find(LDivisions.begin(), LDivisions.end(), cl->NumeroDivisionGEP) == LDivisions.end())
      return false;
    if (!LEstPartie) continue;
    const uint32_t LDivision = cl->NumeroDivisionGEP;
    const TypePartieDeClasse* p = FParties->TrouverArticle(c.Numero);
    // A part already tied to another division is passed over without failing the match. It is not
    // entered in LClassesVues either, so it does not prevent another part of the class from being
    // recorded.
    if (!p || (p->NumeroDivisionGEP != 0 && p->NumeroDivisionGEP != LDivision)) continue;
    // With parts 11, 12 and 13 of one class, all eligible, 11 is recorded, 12 finds the class
    // already seen and removes 11, and 13 finds nothing left to remove. A class thus keeps a pair
    // only if it has a single eligible part.
    if (LClassesVues.insert(LClasse).second) {
      ACorrespondance[c.Numero] = LDivision;
      continue;
    }
    std::erase_if(ACorrespondance,
                  [&](const auto& e) { return FParties->GetNumeroClasse(e.first) == LClasse; });
  }
  return true;
}

bool TRequetesStructuresGEP::EstGroupeCorrespondantGEP(uint32_t AGroupe, uint32_t AGroupeGEP) {
  TypeCorrespondancePartieDivisionGEP LCorrespondance;
  return CorrespondanceGroupeGEP(AGroupe, AGroupeGEP, LCorrespondance);
}

bool TRequetesStructuresGEP::CompositionsConcordent(uint32_t AGroupe, uint32_t AGroupeGEP,
                                                    TypeCorrespondancePartieDivisionGEP& AParties) {
  AParties.clear();
  // Each component division as the class division it stands for and, for a
  // part division, itself.
  struct TDivisionComposante {
    uint32_t Classe;
    uint32_t Partie;
    bool Prise = false;
  };
  std::vector<TDivisionComposante> LDivisions;
  for (uint32_t n : FRelationsGroupeDivision->ListerParGroupeComposante(AGroupeGEP)) {
    const uint32_t d = FRelationsGroupeDivision->Article(n).NumeroDivision;
    // A non-zero answer means that d is a part division, stored with the class division it belongs
    // to. Otherwise d stands for a whole class and Partie stays 0, the value the choices below
    // test.
    if (const uint32_t LClasse = FRelationsGroupeDivision->GetGroupeClassePartie(d); LClasse != 0)
      LDivisions.push_back({LClasse, d});
    else
      LDivisions.push_back({d, 0});
  }
  const std::vector<TypeGenreRessourceEtNumero> LComposantes =
      FComposantes->ListeComposantesDuGroupe(AGroupe);
  // With equal counts, giving every component a division of its own also leaves no division
  // unused, so no check for leftovers is needed at the end.
  if (LComposantes.empty() || LComposantes.size() != LDivisions.size()) return false;
  // A component's class division and, for a class part, its own division
  // (0 for a class).
  struct TComposante {
    uint32_t Partie;
    uint32_t Classe;
    uint32_t Propre;
  };
  std::vector<TComposante> LParts, LClasses;
  for (const TypeGenreRessourceEtNumero& c : LComposantes) {
    const bool LEstPartie = c.Genre == TypeGenreRessource::PartieDivision;
    if (!LEstPartie && c.Genre != TypeGenreRessource::Classe) return false;
    const TypePartieDeClasse* p = LEstPartie ? FParties->TrouverArticle(c.Numero) : nullptr;
    if (LEstPartie && !p) return false;
    const TypeClasse* cl = FClasses->TrouverArticle(p ? p->NumeroClasse : c.Numero);
    // A class with division 0 cannot be matched, so it ends the comparison; the class division is
    // what Prendre searches by.
    if (!cl || cl->NumeroDivisionGEP == 0) return false;
    (LEstPartie ? LParts : LClasses)
        .push_back({c.Numero, cl->NumeroDivisionGEP, p ? p->NumeroDivisionGEP : 0});
  }
  // The first free division of the class division accepted by AAccepte.
  auto Prendre = [&](uint32_t AClasse, auto&& AAccepte) -> const TDivisionComposante* {
    for (TDivisionComposante& d : LDivisions) {
      if (d.Prise || d.Classe != AClasse || !AAccepte(d)) continue;
      // Marking the division as taken keeps the pairing one to one. The returned pointer stays
      // valid because LDivisions no longer grows after this point.
      d.Prise = true;
      return &d;
    }
    return nullptr;
  };
  // Parts with their own division first, so that a part without one takes
  // what is left; classes last, a division of the whole class first.
  for (const TComposante& c : LParts) {
    if (c.Propre == 0) continue;
    // A part with its own division accepts that exact division and nothing else, within its
    // class's division. If it is absent or already taken, the compositions differ.
    if (!Prendre(c.Classe, [&](const TDivisionComposante& d) { return d.Partie == c.Propre; }))
      return false;
    AParties[c.Partie] = c.Propre;
  }
  for (const TComposante& c : LParts) {
    if (c.Propre != 0) continue;
    const TDivisionComposante* d =
        Prendre(c.Classe, [](const TDivisionComposante& x) { return x.Partie != 0; });
    // A part without its own division prefers a free part division and falls back to the whole
    // class. If class division 20 offers part division 21 and itself, a part owning 21 takes 21
    // and the other part takes 20.
    if (!d) d = Prendre(c.Classe, [](const TDivisionComposante&) { return true; });
    if (!d) return false;
    // A part that took a whole-class division counts as matched but gets no entry, as there is no
    // part division to associate with it.
    if (d->Partie != 0) AParties[c.Partie] = d->Partie;
  }
  for (const TComposante& c : LClasses) {
    if (Prendre(c.Classe, [](const TDivisionComposante& x) { return x.Partie == 0; })) continue;
    // A class may still use up a remaining part division of its own class division; that pairing
    // is not recorded in AParties.
    if (!Prendre(c.Classe, [](const TDivisionComposante&) { return true; })) return false;
  }
  return true;
}

bool TRequetesStructuresGEP::GroupesCompatibles(uint32_t AGroupe, uint32_t AGroupeGEP) {
  TypeCorrespondancePartieDivisionGEP LParties;
  return CompositionsConcordent(AGroupe, AGroupeGEP, LParties);
}

std::vector<uint32_t> TRequetesStructuresGEP::ClassesDeGroupeGEP(uint32_t AGroupeGEP,
                                                                 bool& ATousTrouves) {
  ATousTrouves = true;
  std::vector<uint32_t> r;
  for (uint32_t n : FRelationsGroupeDivision->ListerParGroupeComposante(AGroupeGEP)) {
    const std::vector<uint32_t> LClasses =
        FClasses->ListerClassesDeDivisionGEP(FRelationsGroupeDivision->Article(n).NumeroDivision);
    // A division must lead to exactly one class. With none or several it is left out and the flag
    // drops, but the loop goes on, so the result still holds the classes that were found.
    if (LClasses.size() != 1) {
      ATousTrouves = false;
      continue;
    }
    // Inserting at the lower bound keeps r sorted at every step, which the next search requires
    // and which puts repeats side by side for std::unique.
    r.insert(std::lower_bound(r.begin(), r.end(), LClasses[0]), LClasses[0]);
  }
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

}  // namespace tessaron
