// A school base for the engine's tests: an empty base (TBaseScoEssai) with
// short helpers that create the resources, courses and relations a test
// needs, each with its defaults and its required references completed.
#pragma once

#include <initializer_list>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"

namespace tessaron::essai {

// Starts from a default-built domain and adds the weeks one by one, so an empty list returns that
// default domain unchanged.
inline TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t s : ASemaines) d.AjouterSemaine(s);
  return d;
}

// Built from the mask itself, so every bit the mask allows is set.
inline TypeDomaine Annee() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// The creators share one order: ValeursParDefaut first, then the fields the test decides, then
// FRefs.Creer. Setting a field before the defaults would risk losing it. Creators of resources and
// courses return the new row's number, which the relation helpers take as argument, so the rows at
// both ends of a relation are created before it.
class TBaseMoteurEssai : public TBaseScoEssai {
 public:
  // The first star gives this object, the second applies its own dereference operator, and the
  // address of the result is lent to the caller. The pointer is not to be freed or kept beyond
  // this object.
  TBaseXiSco* B() { return &**this; }

  uint32_t Professeur() {
    TypeProfesseur r;
    B()->XiProfesseur()->ValeursParDefaut(r);
    r.Nom = Nom();
    return FRefs.Creer(B()->XiProfesseur(), r);
  }
  uint32_t Classe() {
    TypeClasse r;
    B()->XiClasse()->ValeursParDefaut(r);
    r.Nom = Nom();
    return FRefs.Creer(B()->XiClasse(), r);
  }
  uint32_t Partie(uint32_t AClasse) {
    TypePartieDeClasse r;
    B()->XiPartieDeClasse()->ValeursParDefaut(r);
    r.Nom = Nom();
    r.NumeroClasse = AClasse;
    return FRefs.Creer(B()->XiPartieDeClasse(), r);
  }
  // An explicit link between two parts.
  void Lien(uint32_t APartie1, uint32_t APartie2) {
    TypeRelationPartiesDeClasse r;
    B()->XiRelationPartiesDeClasse()->ValeursParDefaut(r);
    r.NumeroPartie1 = APartie1;
    r.NumeroPartie2 = APartie2;
    FRefs.Creer(B()->XiRelationPartiesDeClasse(), r);
  }
  uint32_t Groupe() {
    TypeGroupe r;
    B()->XiGroupe()->ValeursParDefaut(r);
    r.NomKIV = Nom();
    // Copied from the first field rather than taken from a second call of Nom, which would give a
    // different name and use up another number.
    r.NomMALVERO = r.NomKIV;
    return FRefs.Creer(B()->XiGroupe(), r);
  }
  void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante) {
    TypeRelationGroupeComposante r;
    B()->XiRelationGroupeComposante()->ValeursParDefaut(r);
    r.NumeroGroupe = AGroupe;
    // The genre goes with the number: the same number may exist in several resource tables, so it
    // does not identify a component alone.
    r.GenreComposante = AGenre;
    r.NumeroComposante = AComposante;
    FRefs.Creer(B()->XiRelationGroupeComposante(), r);
  }
  uint32_t Salle() {
    TypeSalle r;
    B()->XiSalle()->ValeursParDefaut(r);
    r.Nom = Nom();
    return FRefs.Creer(B()->XiSalle(), r);
  }
  void MembreSalle(uint32_t AGroupe, uint32_t ASalle) {
    TypeRelationSalles r;
    B()->XiRelationSalles()->ValeursParDefaut(r);
    r.NumeroGroupe = AGroupe;
    r.NumeroSalle = ASalle;
    FRefs.Creer(B()->XiRelationSalles(), r);
  }
  uint32_t Matiere() {
    TypeMatiere r;
    B()->XiMatiere()->ValeursParDefaut(r);
    r.Code = Nom();
    r.Libelle = r.Code;
    return FRefs.Creer(B()->XiMatiere(), r);
  }
  void ClasseMatiere(uint32_t AClasse, uint32_t AMatiere, int32_t APoids) {
    TypeRelationClasseMatiere r;
    B()->XiRelationClasseMatiere()->ValeursParDefaut(r);
    r.NumeroClasse = AClasse;
    r.NumeroMatiere = AMatiere;
    r.Poids = APoids;
    FRefs.Creer(B()->XiRelationClasseMatiere(), r);
  }

  // A simple course of that duration over the weeks (placed nowhere).
  uint32_t Cours(uint32_t ADuree, const TypeDomaine& ADomaine, uint32_t AMatiere = 0) {
    TypeCours c;
    B()->XiCours()->ValeursParDefaut(c);
    c.Duree = ADuree;
    c.DomaineCours = ADomaine;
    c.DomainePotentiel = ADomaine;
    // Zero means that no subject was asked for: the field then keeps what ValeursParDefaut put
    // there.
    if (AMatiere) c.NumeroMatiere = AMatiere;
    return FRefs.Creer(B()->XiCours(), c);
  }
  // Creates the father alone. Its sons are added afterwards by Fils, which needs the number
  // returned here.
  uint32_t Pere(uint32_t ADuree, const TypeDomaine& ADomaine, TypeGenrePeriode APeriode) {
    TypeCours c;
    B()->XiCours()->ValeursParDefaut(c);
    c.Duree = ADuree;
    c.DomaineCours = ADomaine;
    c.DomainePotentiel = ADomaine;
    c.Parente = TypeParenteCours::CoursPere;
    c.Periode = APeriode;
    return FRefs.Creer(B()->XiCours(), c);
  }
  // A son at APlace relative to its father.
  uint32_t Fils(uint32_t APere, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB, uint32_t AMatiere = 0) {
    TypeCours c;
    B()->XiCours()->ValeursParDefaut(c);
    c.Duree = ADuree;
    // An offset, not a place of the week: a son at 3 starts three places after its father,
    // wherever the father is put.
    c.Place = APlace;
    c.DomaineCours = ADomaine;
    c.DomainePotentiel = ADomaine;
    c.Parente = TypeParenteCours::CoursFils;
    c.NumeroCoursPere = APere;
    c.Periode = APeriode;
    if (AMatiere) c.NumeroMatiere = AMatiere;
    // The son is created first because the relation row needs its number. The link is then held
    // twice, in the son's NumeroCoursPere and in that row, and both must name the same father.
    const uint32_t f = FRefs.Creer(B()->XiCours(), c);
    TypeRelationCours r;
    r.NumeroCoursPere = APere;
    r.NumeroCoursFils = f;
    FRefs.Creer(B()->XiRelationCours(), r);
    return f;
  }
  void Ressource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                 const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource r;
    B()->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ANumero;
    r.DomaineRelation = ADomaine;
    FRefs.Creer(B()->XiRelationCoursRessource(), r);
  }

 private:
  // A name no other row of the base has.
  UString Nom() {
    // The counter is written as two letters in base 26: 0 gives EAA, 25 gives EAZ, 26 gives EBA.
    // Both letters stay within A to Z up to 675, which gives EZZ; after that the first one moves
    // on to other characters.
    const int32_t n = FNoms++;
    return u"E" + UString(1, char16_t(u'A' + n / 26)) + UString(1, char16_t(u'A' + n % 26));
  }

  TReferencesRequisesEssai FRefs;
  // Shared by all the creators that name a row, so a teacher and a class made one after the other
  // get EAA and EAB. It only grows.
  int32_t FNoms = 0;
};

}  // namespace tessaron::essai
