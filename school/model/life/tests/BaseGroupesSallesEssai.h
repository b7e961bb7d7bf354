// A school base for the tests of the groups, rooms and memberships tables:
// those tables, the grading parameters with their defaults, generic tables
// standing for the classes, teachers, pupils, staff, contracts, levels and
// national groups, and a small table of class parts that knows each part's
// class. The five resource kinds map to their tables; the predefined rows
// are made as the initial-records managers will make them.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/people/TableSco_RelationProfsIncompatibles.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/structure/TableSco_TrajetSite.h"
#include "school/model/structure/tests/BaseScoEssai.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"

namespace tessaron::base_groupes_salles_essai {

using base_sco_essai::TXiEssaiSco;

// A class part and its class.
struct TypePartieEssaiGS {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroClasse = 0;
};
TS_DECRIRE_RECORD(TypePartieEssaiGS, (Ident, Nom, NumeroClasse))

class TXiPartieEssaiGS : public TXiSco<TypePartieEssaiGS> {
 public:
  // The index on NumeroClasse is not unique, because one class can have several parts.
  TS_CLASSE(TXiPartieEssaiGS, TXiSco<TypePartieEssaiGS>)
  TXiPartieEssaiGS() { CreerIndex(false, {u"NumeroClasse"}); }

 protected:
  ~TXiPartieEssaiGS() override = default;
};

// Wires real group, room and membership tables to generic ones that only carry a Nom. CreerTables
// builds and registers the tables, DeclarerGenres then ties resource kinds to them, and the
// predefined rows come last, from CreerArticlesInitiauxGroupesSallesEssai.
class TBaseGroupesSallesEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseGroupesSallesEssai, TBaseXi)
  TBaseGroupesSallesEssai() : TBaseXi(0) {}
  // The order matters: a constructor receives the current value of each table pointer, so a table
  // created after one that refers to it would be passed as null. Sites therefore comes before
  // Salles, and Salles before RelationsSalles and Priorites.
  void CreerTables() override {
    Notation = Nouveau<TParametresNotation>(true);
    Notation->InitialiserValeursParDefaut();
    // The loop runs over the addresses of the members, so that *t sets the member itself and not a
    // copy of a null pointer.
    for (TXiEssaiSco** t :
         {&Classes, &Professeurs, &Eleves, &Personnels, &Contrats, &Niveaux, &GroupesGEP})
      *t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Parties = CreerNonCompte<TXiPartieEssaiGS>();
    // The default contract is passed as a function because its row does not exist yet. The lambda
    // reads the member when called, so it gives 0 until the initial rows are made and the real
    // number afterwards.
    Groupes = CreerNonCompte<TXiGroupe>(Notation.get(), Contrats, GroupesGEP, Niveaux,
                                        [this] { return ContratParDefaut; });
    Composantes = CreerNonCompte<TXiRelationGroupeComposante>(Classes, Groupes, Parties);
    Sites = CreerNonCompte<TXiSite>();
    Salles = CreerNonCompte<TXiSalle>(Sites);
    RelationsSalles = CreerNonCompte<TXiRelationSalles>(Salles);
    Trajets = CreerNonCompte<TXiTrajetSite>(Sites);
    Priorites = CreerNonCompte<TXiPrioriteRessourceGroupeDeSalles>(Classes, Groupes, Parties,
                                                                   Professeurs, Salles);
    Appartenances = CreerNonCompte<TXiRelationRessourceEleve>(Classes, Eleves, Groupes, Parties);
    AffectationsPersonnel =
        CreerNonCompte<TXiRelationPersonnelRessource>(Classes, Groupes, Parties, Personnels);
    // ProfesseurVide is read late for the same reason as the default contract.
    Incompatibles = CreerNonCompte<TXiRelationProfsIncompatibles>(
        Professeurs, [this] { return ProfesseurVide; });
    // The element type is spelled out because the pointers have different classes and no common
    // type could be deduced. A table added above must be listed here too, or it is never
    // registered with the base.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Classes, Professeurs, Eleves, Personnels, Contrats, Niveaux, GroupesGEP, Parties,
             Groupes, Composantes, Sites, Salles, RelationsSalles, Trajets, Priorites,
             Appartenances, AffectationsPersonnel, Incompatibles})
      AjouterTable(t);
  }
  // Needs the tables to exist, since the pointers are null before CreerTables. A row that stores a
  // kind and a number is resolved through this map: kind Classe with number 3 means row 3 of
  // Classes, while kind Salle with 3 means row 3 of Salles.
  void DeclarerGenres() override {
    const TInfoType* g = InfoType<TypeGenreRessource>();
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Professeur), Professeurs);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Groupe), Groupes);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Classe), Classes);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::PartieDivision), Parties);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Salle), Salles);
  }

  // Groupes gets only the bare pointer from get(), so this member must stay set while that table
  // is in use.
  IPtr<TParametresNotation> Notation;
  TXiEssaiSco* Classes = nullptr;
  TXiEssaiSco* Professeurs = nullptr;
  TXiEssaiSco* Eleves = nullptr;
  TXiEssaiSco* Personnels = nullptr;
  TXiEssaiSco* Contrats = nullptr;
  TXiEssaiSco* Niveaux = nullptr;
  TXiEssaiSco* GroupesGEP = nullptr;
  TXiPartieEssaiGS* Parties = nullptr;
  TXiGroupe* Groupes = nullptr;
  TXiRelationGroupeComposante* Composantes = nullptr;
  TXiSite* Sites = nullptr;
  TXiSalle* Salles = nullptr;
  TXiRelationSalles* RelationsSalles = nullptr;
  TXiTrajetSite* Trajets = nullptr;
  TXiPrioriteRessourceGroupeDeSalles* Priorites = nullptr;
  TXiRelationRessourceEleve* Appartenances = nullptr;
  TXiRelationPersonnelRessource* AffectationsPersonnel = nullptr;
  TXiRelationProfsIncompatibles* Incompatibles = nullptr;
  // The designated rows of the stand-in tables, once made.
  uint32_t ContratParDefaut = 0;
  uint32_t ProfesseurVide = 0;

 protected:
  // Protected, so a base cannot live on the stack or be deleted directly; it is released through
  // Detruire.
  ~TBaseGroupesSallesEssai() override = default;
};

// The base, freed at the end of the test.
class TBaseGroupesSallesEssaiPossedee {
 public:
  // Makes no rows: a test that needs the predefined ones calls
  // CreerArticlesInitiauxGroupesSallesEssai with get().
  TBaseGroupesSallesEssaiPossedee() : FBase(CreerNonCompte<TBaseGroupesSallesEssai>()) {}
  ~TBaseGroupesSallesEssaiPossedee() { FBase->Detruire(); }
  // A copy would hold the same pointer and free the base a second time.
  TBaseGroupesSallesEssaiPossedee(const TBaseGroupesSallesEssaiPossedee&) = delete;
  TBaseGroupesSallesEssaiPossedee& operator=(const TBaseGroupesSallesEssaiPossedee&) = delete;
  TBaseGroupesSallesEssai* operator->() const { return FBase; }
  TBaseGroupesSallesEssai* get() const { return FBase; }

 private:
  TBaseGroupesSallesEssai* FBase;
};

// A row of a stand-in table.
inline uint32_t LigneEssaiGS(TXiEssaiSco* ATable, UStringView ANom) {
  base_sco_essai::TypeEssaiSco r;
  r.Nom = UString(ANom);
  return ATable->CreerArticle(r);
}

// AClasse is a row number of Classes, so the class is created before its parts.
inline uint32_t PartieEssaiGS(TXiPartieEssaiGS* ATable, UStringView ANom, uint32_t AClasse) {
  TypePartieEssaiGS r;
  r.Nom = UString(ANom);
  r.NumeroClasse = AClasse;
  return ATable->CreerArticle(r);
}

inline uint32_t GroupeEssai(TXiGroupe* ATable, UStringView ANomKIV, UStringView ANomMALVERO,
                            TypeOrigineCreationGroupe AOrigine = OCGr_Utilisateur) {
  TypeGroupe r;
  // The defaults go in first; called after the assignments, this could overwrite the values given
  // by the test.
  ATable->InitialiserArticle(&r);
  r.NomKIV = UString(ANomKIV);
  r.NomMALVERO = UString(ANomMALVERO);
  r.OrigineCreation = AOrigine;
  return ATable->CreerArticle(r);
}

// AGenre decides which table AComposante counts in: with Classe it is a row of Classes, with
// PartieDivision a row of Parties.
inline uint32_t ComposanteEssai(TXiRelationGroupeComposante* ATable, uint32_t AGroupe,
                                TypeGenreRessource AGenre, uint32_t AComposante) {
  TypeRelationGroupeComposante r;
  ATable->InitialiserArticle(&r);
  r.NumeroGroupe = AGroupe;
  r.GenreComposante = AGenre;
  r.NumeroComposante = AComposante;
  return ATable->CreerArticle(r);
}

inline uint32_t SiteEssai(TXiSite* ATable, UStringView ANom,
                          TypeOrigineCreationSite AOrigine = OCS_Utilisateur) {
  TypeSite r;
  ATable->InitialiserArticle(&r);
  r.Nom = UString(ANom);
  r.OrigineCreation = AOrigine;
  return ATable->CreerArticle(r);
}

// AOccurrences is the number of identical rooms the row stands for, one unless the test says
// otherwise.
inline uint32_t SalleEssai(TXiSalle* ATable, UStringView ANom, int32_t AOccurrences = 1) {
  TypeSalle r;
  ATable->InitialiserArticle(&r);
  r.Nom = UString(ANom);
  r.NombreDOccurences = AOccurrences;
  return ATable->CreerArticle(r);
}

// The relation is built on Salles alone, so AGroupe is a row of Salles like ASalle, not a row of
// Groupes.
inline uint32_t MembreSalleEssai(TXiRelationSalles* ATable, uint32_t AGroupe, uint32_t ASalle,
                                 uint32_t APriorite = 0) {
  TypeRelationSalles r;
  ATable->InitialiserArticle(&r);
  r.NumeroGroupe = AGroupe;
  r.NumeroSalle = ASalle;
  r.PrioriteSalle = APriorite;
  return ATable->CreerArticle(r);
}

// ARessource is a row of the table that AGenre selects. Without AFin the membership is open-ended,
// as CDateSansFin marks it.
inline uint32_t AppartenanceEssai(TXiRelationRessourceEleve* ATable, TypeGenreRessource AGenre,
                                  uint32_t ARessource, uint32_t AEleve, double ADebut,
                                  double AFin = CDateSansFin) {
  TypeRelationRessourceEleve r;
  ATable->InitialiserArticle(&r);
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  r.NumeroEleve = AEleve;
  r.DateDebut = ADebut;
  r.DateFin = AFin;
  return ATable->CreerArticle(r);
}

// The predefined rows of a new base: the default contract, the empty
// teacher, the empty group, the principal site and the empty room, each
// registered with its table; then the forbidden values.
struct TArticlesInitiauxGroupesSallesEssai {
  uint32_t ContratParDefaut = 0;
  uint32_t ProfesseurVide = 0;
  uint32_t GroupeVide = 0;
  uint32_t SitePrincipal = 0;
  uint32_t SalleVide = 0;
};

inline TArticlesInitiauxGroupesSallesEssai CreerArticlesInitiauxGroupesSallesEssai(
    TBaseGroupesSallesEssai* ABase) {
  TArticlesInitiauxGroupesSallesEssai r;
  r.ContratParDefaut = LigneEssaiGS(ABase->Contrats, u"");
  // Stored before any group is made, so the function given to Groupes already returns the real
  // contract when GroupeEssai runs below.
  ABase->ContratParDefaut = r.ContratParDefaut;
  r.ProfesseurVide = LigneEssaiGS(ABase->Professeurs, u"");
  // From here on, the function given to Incompatibles returns this row and no longer 0.
  ABase->ProfesseurVide = r.ProfesseurVide;
  r.GroupeVide = GroupeEssai(ABase->Groupes, u"", u"", OCGr_Vide);
  ABase->Groupes->SetNumeroGroupeVide(r.GroupeVide);
  // Built by hand because SiteEssai has no parameter for the colour that the principal site needs.
  TypeSite s;
  ABase->Sites->InitialiserArticle(&s);
  s.OrigineCreation = OCS_Pre_Principal;
  s.Nom = u"Principal";
  s.Couleur = CCouleurSitePrincipal;
  r.SitePrincipal = ABase->Sites->CreerArticle(s);
  ABase->Sites->SetNumeroSitePrincipal(r.SitePrincipal);
  r.SalleVide = SalleEssai(ABase->Salles, u"");
  ABase->Salles->SetNumeroSalleVide(r.SalleVide);
  // Comes last, once each designated row exists and its number has been handed over.
  ABase->DeclarerValeursInterditesTables();
  return r;
}

}  // namespace tessaron::base_groupes_salles_essai
