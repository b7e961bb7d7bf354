// A school base for the tests of the disciplines and inspectors, the subject
// constraints, the levels, streams and MEF, the week preselections and the
// optimisation preferences: those tables, the real subject and weighting
// tables, and small tables standing for what they refer to (teachers with
// their recruitment discipline and empty row, classes with their empty row,
// coordinates with a town, logins, civilities, the national staging tables,
// the resource kinds of TypeGenreRessource).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"
#include "school/model/people/TableSco_RelationInspecteurDiscipline.h"
#include "school/model/people/TableSco_RelationProfPoleDisciplinaire.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationClasseMEF.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "school/model/structure/tests/BaseScoEssai.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_PrefsOptim.h"
#include "school/model/timetable/TableSco_PreselectionSemaine.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"

namespace tessaron::base_disciplines_niveaux_essai {

using base_sco_essai::TXiEssaiSco;

// A teacher: a name and the discipline he was recruited in.
struct TypeProfesseurEssaiDN {
  uint32_t Ident = 0;
  UString Nom;
  // Stays 0, meaning no recruitment discipline is given, unless the caller of ProfesseurEssaiDN
  // passes the number of a discipline.
  uint32_t NumeroDisciplineRecrut = 0;
};
// The field list repeats the struct by hand, so a field added to the struct has to be added here
// as well for the record description to know it.
TS_DECRIRE_RECORD(TypeProfesseurEssaiDN, (Ident, Nom, NumeroDisciplineRecrut))

// A class: a name and its level.
struct TypeClasseEssaiDN {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroNiveau = 0;
};
TS_DECRIRE_RECORD(TypeClasseEssaiDN, (Ident, Nom, NumeroNiveau))

// Coordinates: a town, 77 in the default row.
struct TypeCoordonneesEssaiDN {
  uint32_t Ident = 0;
  // The member initialiser is 0; the 77 comes only from ValeursParDefaut of the coordinates table,
  // so a record merely declared in a test has no town.
  uint32_t NumeroVille = 0;
};
TS_DECRIRE_RECORD(TypeCoordonneesEssaiDN, (Ident, NumeroVille))
inline constexpr uint32_t KVilleParDefautEssai = 77;

// A table of teachers or classes: its empty row in slot 0.
template <class T>
class TXiAvecVideEssai : public TXiSco<T> {
 public:
  // Asks TXiSco for one designated row, the one that NumeroVide and SetNumeroVide address as slot
  // 0. A second designated row in this table would need a larger count here.
  TXiAvecVideEssai() : TXiSco<T>(1) {}
  // The explicit this-> is required: the base depends on T, so an unqualified NumeroDesigne would
  // not be looked up in it.
  uint32_t NumeroVide() const { return this->NumeroDesigne(0); }
  void SetNumeroVide(uint32_t ANumero) { this->DesignerNumero(0, ANumero); }
  // Hands out the table with a function that reads the empty number when it is called, not when
  // the target is built. CreerTables can therefore pass Cible() to the relation tables although
  // the empty row is created and designated later. The lambda holds a bare pointer to this table,
  // so the target must not be used after the table is gone.
  TypeCibleAvecVide Cible() {
    return TypeCibleAvecVide{this, [this] { return NumeroVide(); }};
  }

 protected:
  // Protected, so that a table can be neither a local variable nor deleted directly by a test.
  ~TXiAvecVideEssai() override = default;
};

// Adds no behaviour to the template: it gives this record type a named class of its own, declared
// through TS_CLASSE.
class TXiProfesseursEssaiDN : public TXiAvecVideEssai<TypeProfesseurEssaiDN> {
 public:
  TS_CLASSE(TXiProfesseursEssaiDN, TXiAvecVideEssai<TypeProfesseurEssaiDN>)

 protected:
  ~TXiProfesseursEssaiDN() override = default;
};

class TXiClassesEssaiDN : public TXiAvecVideEssai<TypeClasseEssaiDN> {
 public:
  TS_CLASSE(TXiClassesEssaiDN, TXiAvecVideEssai<TypeClasseEssaiDN>)

 protected:
  ~TXiClassesEssaiDN() override = default;
};

class TXiCoordonneesEssaiDN : public TXiSco<TypeCoordonneesEssaiDN> {
 public:
  TS_CLASSE(TXiCoordonneesEssaiDN, TXiSco<TypeCoordonneesEssaiDN>)
  void ValeursParDefaut(TypeCoordonneesEssaiDN& AEnregistrement) override {
    // The inherited defaults go first, so that the town set on the next line is the value that
    // remains.
    TXiSco<TypeCoordonneesEssaiDN>::ValeursParDefaut(AEnregistrement);
    AEnregistrement.NumeroVille = KVilleParDefautEssai;
  }

 protected:
  ~TXiCoordonneesEssaiDN() override = default;
};

// The base is filled in stages that depend on each other: CreerTables sets the table pointers,
// DeclarerGenres reads them, and CreerArticlesInitiauxDNEssai then adds the rows that a test
// expects to find.
class TBaseDisciplinesNiveauxEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseDisciplinesNiveauxEssai, TBaseXi)
  TBaseDisciplinesNiveauxEssai() : TBaseXi(0) {}
  // The order of creation follows the references. All table pointers start null and are passed by
  // value to the constructors, so creating a table before one it refers to would hand it a null
  // pointer. For example, Niveaux must precede MEF, MEF must precede RelationsMatiereMEF, and that
  // one must precede RelationsRelationsMatiereMEF.
  void CreerTables() override {
    // Created and given its default values first, because the subject, MEF and subject-MEF tables
    // receive its bare pointer below.
    Previsionnel = Nouveau<TParametresPrevisionnel>(true);
    Previsionnel->InitialiserValeursParDefaut();
    // The generic tables need only a name column: they exist so that references from the real
    // tables have a row to point to.
    const std::vector<UString> LNom{u"Nom"};
    DisciplinesGEP = CreerNonCompte<TXiEssaiSco>(LNom);
    MEFGEP = CreerNonCompte<TXiEssaiSco>(LNom);
    Authentifiants = CreerNonCompte<TXiEssaiSco>(LNom);
    Civilites = CreerNonCompte<TXiEssaiSco>(LNom);
    Piliers = CreerNonCompte<TXiEssaiSco>(LNom);
    Groupes = CreerNonCompte<TXiEssaiSco>(LNom);
    PartiesDivision = CreerNonCompte<TXiEssaiSco>(LNom);
    Salles = CreerNonCompte<TXiEssaiSco>(LNom);
    // Teachers and classes have their own table classes instead of the generic one, because
    // several tables below need Cible() and its empty row.
    Professeurs = CreerNonCompte<TXiProfesseursEssaiDN>();
    Classes = CreerNonCompte<TXiClassesEssaiDN>();
    Coordonnees = CreerNonCompte<TXiCoordonneesEssaiDN>();
    MetaMatieres = CreerNonCompte<TXiMetaMatiere>(Piliers);
    Disciplines = CreerNonCompte<TXiDiscipline>(DisciplinesGEP);
    Matieres = CreerNonCompte<TXiMatiere>(Previsionnel.get(), Disciplines, MetaMatieres);
    Ponderations = CreerNonCompte<TXiPonderation>();
    // Takes the teachers through Cible(), so this relation can ask for the empty teacher at any
    // time after SetNumeroVide.
    RelationsProfDiscipline =
        CreerNonCompte<TXiRelationProfesseurDiscipline>(Disciplines, Professeurs->Cible());
    Inspecteurs = CreerNonCompte<TXiInspecteurPedagogique>(Authentifiants, Civilites, Coordonnees);
    RelationsInspecteurDiscipline =
        CreerNonCompte<TXiRelationInspecteurDiscipline>(Disciplines, Inspecteurs);
    // Takes the teacher table itself, unlike the two teacher relations around it, so no function
    // giving the empty teacher comes with it.
    Poles = CreerNonCompte<TXiPoleDisciplinaire>(Professeurs);
    RelationsProfPole =
        CreerNonCompte<TXiRelationProfPoleDisciplinaire>(Poles, Professeurs->Cible());
    RelationsClasseMatiere = CreerNonCompte<TXiRelationClasseMatiere>(Classes->Cible(), Matieres);
    Contraintes = CreerNonCompte<TXiContrainteMatiereClasse>(Classes->Cible(), Matieres);
    // Also takes the plain class table. Its own empty relation is a real row, built in
    // CreerArticlesInitiauxDNEssai from the empty class and the empty subject.
    Assouplissements =
        CreerNonCompte<TXiRelationAssouplissementMatiereRessource>(Classes, Matieres);
    Filieres = CreerNonCompte<TXiFiliere>();
    Niveaux = CreerNonCompte<TXiNiveau>();
    MEF = CreerNonCompte<TXiMEF>(Previsionnel.get(), MEFGEP, Niveaux);
    RelationsClasseMEF = CreerNonCompte<TXiRelationClasseMEF>(Classes->Cible(), MEF);
    RelationsMatiereMEF = CreerNonCompte<TXiRelationMatiereMEF>(Previsionnel.get(), Disciplines,
                                                                Matieres, MEF, Ponderations);
    RelationsRelationsMatiereMEF =
        CreerNonCompte<TXiRelationRelationsMatiereMEF>(RelationsMatiereMEF);
    Preselections = CreerNonCompte<TXiPreselectionSemaine>();
    PrefsOptim = CreerNonCompte<TXiPrefsOptim>(Classes, Professeurs);
    // The element type is spelt out because the pointers have different types and share only this
    // base class. The list keeps the order of creation, with each table after those it refers to;
    // a new table must be added here too, or it is created without ever being passed to
    // AjouterTable.
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{DisciplinesGEP,
                                                   MEFGEP,
                                                   Authentifiants,
                                                   Civilites,
                                                   Piliers,
                                                   Groupes,
                                                   PartiesDivision,
                                                   Salles,
                                                   Professeurs,
                                                   Classes,
                                                   Coordonnees,
                                                   MetaMatieres,
                                                   Disciplines,
                                                   Matieres,
                                                   Ponderations,
                                                   RelationsProfDiscipline,
                                                   Inspecteurs,
                                                   RelationsInspecteurDiscipline,
                                                   Poles,
                                                   RelationsProfPole,
                                                   RelationsClasseMatiere,
                                                   Contraintes,
                                                   Assouplissements,
                                                   Filieres,
                                                   Niveaux,
                                                   MEF,
                                                   RelationsClasseMEF,
                                                   RelationsMatiereMEF,
                                                   RelationsRelationsMatiereMEF,
                                                   Preselections,
                                                   PrefsOptim})
      AjouterTable(t);
  }
  // Ties each of the five kinds to its table, so that a reference made of a kind and a number can
  // be resolved. It reads the pointers through TableDeGenre and so has to run after CreerTables;
  // before it, null would be declared for all five.
  void DeclarerGenres() override {
    for (TypeGenreRessource g :
         {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
          TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle})
      GenresAssoc()->Declarer(InfoType<TypeGenreRessource>(), int64_t(g), TableDeGenre(g));
  }
  // Returns the common base class because teachers and classes are not generic tables here. A kind
  // added to the loop of DeclarerGenres needs its case in this switch.
  TXiClientServeur_* TableDeGenre(TypeGenreRessource AGenre) const {
    switch (AGenre) {
      case TypeGenreRessource::Professeur:
        return Professeurs;
      case TypeGenreRessource::Groupe:
        return Groupes;
      case TypeGenreRessource::Classe:
        return Classes;
      case TypeGenreRessource::PartieDivision:
        return PartiesDivision;
      case TypeGenreRessource::Salle:
        return Salles;
    }
    // Reached only with a value outside the five cases. Leaving out a default label lets the
    // compiler warn when an enumerator has no case.
    return nullptr;
  }

  // The only counted pointer of the class: it keeps the parameters alive for the tables that were
  // given the bare pointer.
  IPtr<TParametresPrevisionnel> Previsionnel;
  // From here on the members are plain pointers, null until CreerTables has run. The destructor of
  // this class releases none of them.
  TXiEssaiSco* DisciplinesGEP = nullptr;
  TXiEssaiSco* MEFGEP = nullptr;
  TXiEssaiSco* Authentifiants = nullptr;
  TXiEssaiSco* Civilites = nullptr;
  TXiEssaiSco* Piliers = nullptr;
  TXiEssaiSco* Groupes = nullptr;
  TXiEssaiSco* PartiesDivision = nullptr;
  TXiEssaiSco* Salles = nullptr;
  TXiProfesseursEssaiDN* Professeurs = nullptr;
  TXiClassesEssaiDN* Classes = nullptr;
  TXiCoordonneesEssaiDN* Coordonnees = nullptr;
  TXiMetaMatiere* MetaMatieres = nullptr;
  TXiDiscipline* Disciplines = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiPonderation* Ponderations = nullptr;
  TXiRelationProfesseurDiscipline* RelationsProfDiscipline = nullptr;
  TXiInspecteurPedagogique* Inspecteurs = nullptr;
  TXiRelationInspecteurDiscipline* RelationsInspecteurDiscipline = nullptr;
  TXiPoleDisciplinaire* Poles = nullptr;
  TXiRelationProfPoleDisciplinaire* RelationsProfPole = nullptr;
  TXiRelationClasseMatiere* RelationsClasseMatiere = nullptr;
  TXiContrainteMatiereClasse* Contraintes = nullptr;
  TXiRelationAssouplissementMatiereRessource* Assouplissements = nullptr;
  TXiFiliere* Filieres = nullptr;
  TXiNiveau* Niveaux = nullptr;
  TXiMEF* MEF = nullptr;
  TXiRelationClasseMEF* RelationsClasseMEF = nullptr;
  TXiRelationMatiereMEF* RelationsMatiereMEF = nullptr;
  TXiRelationRelationsMatiereMEF* RelationsRelationsMatiereMEF = nullptr;
  TXiPreselectionSemaine* Preselections = nullptr;
  TXiPrefsOptim* PrefsOptim = nullptr;

 protected:
  // Protected, so code outside the class hierarchy cannot delete the base and goes through
  // Detruire, as the holder below does.
  ~TBaseDisciplinesNiveauxEssai() override = default;
};

// The base, freed at the end of the test.
class TBaseDisciplinesNiveauxEssaiPossedee {
 public:
  TBaseDisciplinesNiveauxEssaiPossedee() : FBase(CreerNonCompte<TBaseDisciplinesNiveauxEssai>()) {}
  // A delete expression would not compile here, since the destructor of the base is protected.
  ~TBaseDisciplinesNiveauxEssaiPossedee() { FBase->Detruire(); }
  // A copy would hold the same pointer, and both holders would call Detruire on it. Declaring the
  // copy operations deleted also leaves the holder without move operations, so it stays where it
  // was declared.
  TBaseDisciplinesNiveauxEssaiPossedee(const TBaseDisciplinesNiveauxEssaiPossedee&) = delete;
  TBaseDisciplinesNiveauxEssaiPossedee& operator=(const TBaseDisciplinesNiveauxEssaiPossedee&) =
      delete;
  // The pointers reached this way, tables included, are to be used only while the holder is in
  // scope.
  TBaseDisciplinesNiveauxEssai* operator->() const { return FBase; }
  TBaseDisciplinesNiveauxEssai* get() const { return FBase; }

 private:
  TBaseDisciplinesNiveauxEssai* FBase;
};

// A row of a table whose record has Ident and a name Nom.
template <class TTable>
uint32_t LigneNomEssaiDN(TTable* ATable, UStringView ANom) {
  // The record type is taken from the table, so the function works for any table whose record has
  // a Nom that accepts a UString.
  typename TTable::TypeEnregistrement r;
  // Runs before the name is set: the other fields get the table's defaults, and a later call could
  // overwrite the name.
  ATable->InitialiserArticle(&r);
  r.Nom = UString(ANom);
  return ATable->CreerArticle(r);
}

// Builds the record from the member initialisers of the struct, without InitialiserArticle, since
// each field other than Ident is set here. Called with an empty name it makes the row that
// CreerArticlesInitiauxDNEssai designates as the empty teacher.
inline uint32_t ProfesseurEssaiDN(TXiProfesseursEssaiDN* ATable, UStringView ANom,
                                  uint32_t ARecrut = 0) {
  TypeProfesseurEssaiDN r;
  r.Nom = UString(ANom);
  r.NumeroDisciplineRecrut = ARecrut;
  return ATable->CreerArticle(r);
}

// Works like ProfesseurEssaiDN; a level of 0 leaves the class without one.
inline uint32_t ClasseEssaiDN(TXiClassesEssaiDN* ATable, UStringView ANom, uint32_t ANiveau = 0) {
  TypeClasseEssaiDN r;
  r.Nom = UString(ANom);
  r.NumeroNiveau = ANiveau;
  return ATable->CreerArticle(r);
}

// The one text serves as both label and code, so a test can look for the subject by either. An
// empty text with OCMa_Vide gives the empty subject.
inline uint32_t MatiereEssaiDN(TXiMatiere* ATable, UStringView ACode,
                               TypeOrigineCreationMatiere AOrigine = OCMa_Utilisateur) {
  TypeMatiere r;
  ATable->InitialiserArticle(&r);
  r.Libelle = UString(ACode);
  r.Code = UString(ACode);
  r.OrigineCreation = AOrigine;
  return ATable->CreerArticle(r);
}

// The default origin makes a user level; the predefined levels and the undesignated one pass their
// origin explicitly.
inline uint32_t NiveauEssai(TXiNiveau* ATable, UStringView ALibelle,
                            TypeOrigineCreationNiveau AOrigine = OCN_Utilisateur) {
  TypeNiveau r;
  ATable->InitialiserArticle(&r);
  r.Libelle = UString(ALibelle);
  r.OrigineCreation = AOrigine;
  return ATable->CreerArticle(r);
}

// The labels of the ten predefined levels, by origin (1 to 10).
inline constexpr const char16_t* KLibellesNiveauxEssai[] = {u"",     u"6EME", u"5EME", u"4EME",
                                                            u"3EME", u"2NDE", u"1ERE", u"TERMINALE",
                                                            u"ULIS", u"CAP1", u"CAP2"};

// The rows that a new base holds, created and registered as the
// initial-records managers do; the forbidden values are declared last.
struct TArticlesInitiauxDNEssai {
  uint32_t ProfesseurVide = 0;
  uint32_t ClasseVide = 0;
  uint32_t MatiereVide = 0;
  uint32_t PonderationDefaut = 0;
  uint32_t PoleVide = 0;
  // The empty row of Assouplissements, not of the other relation tables.
  uint32_t RelationVide = 0;
  // Kept apart from the array below, as its origin is not one of the ten predefined ones.
  uint32_t NiveauNonDesigne = 0;
  // Eleven slots let the origin serve directly as the index; slot 0 matches no predefined level
  // and stays 0.
  uint32_t Niveaux[11] = {};  // by origin, 1 to 10
};

// Expects a base whose tables exist. Each special row is created first and its number then given
// to its table, and rows that use others come after them: the empty relation needs both the empty
// class and the empty subject.
inline TArticlesInitiauxDNEssai CreerArticlesInitiauxDNEssai(TBaseDisciplinesNiveauxEssai* ABase) {
  TArticlesInitiauxDNEssai r;
  r.ProfesseurVide = ProfesseurEssaiDN(ABase->Professeurs, u"");
  ABase->Professeurs->SetNumeroVide(r.ProfesseurVide);
  r.ClasseVide = ClasseEssaiDN(ABase->Classes, u"");
  ABase->Classes->SetNumeroVide(r.ClasseVide);
  r.MatiereVide = MatiereEssaiDN(ABase->Matieres, u"", OCMa_Vide);
  ABase->Matieres->SetNumeroMatiereVide(r.MatiereVide);
  TypePonderation p;
  // Equal terms make a ratio of one, so the default weighting leaves a duration unchanged.
  p.Numerateur = 60;
  p.Denominateur = 60;
  r.PonderationDefaut = ABase->Ponderations->CreerArticle(p);
  ABase->Ponderations->SetNumeroPonderationParDefaut(r.PonderationDefaut);
  TypePoleDisciplinaire LPole;
  ABase->Poles->InitialiserArticle(&LPole);
  LPole.OrigineCreation = OCPD_Vide;
  r.PoleVide = ABase->Poles->CreerArticle(LPole);
  ABase->Poles->SetNumeroPoleVide(r.PoleVide);
  for (const auto& x : KPolesDisciplinairesPredefinis) {
    // The same variable is reused, so it goes back to the defaults on each turn; otherwise it
    // would start from the values of the preceding pole. The numbers of these rows are not kept in
    // the result.
    ABase->Poles->InitialiserArticle(&LPole);
    LPole.OrigineCreation = x.Origine;
    LPole.Libelle = Charger(*x.Libelle);
    ABase->Poles->CreerArticle(LPole);
  }
  TypeRelationAssouplissementMatiereRessource a;
  ABase->Assouplissements->InitialiserArticle(&a);
  a.OrigineCreation = OCRAMR_Vide;
  a.Diagnostic = DiagAucun;
  // The kind and the number are read together: the number below is that of a class only because of
  // this kind.
  a.GenreRessource = TypeGenreRessource::Classe;
  a.NumeroRessource = r.ClasseVide;
  a.NumeroMatiere = r.MatiereVide;
  r.RelationVide = ABase->Assouplissements->CreerArticle(a);
  ABase->Assouplissements->SetNumeroRelationVide(r.RelationVide);
  // Relies on the origins being consecutive and matching the positions of the labels. Origin 1
  // takes the label 6EME, fills r.Niveaux[1] and is designated under 1; origin 10 takes CAP2 and
  // fills the last slot.
  for (int o = OCN_Pre_6EME; o <= OCN_Pre_CAP2; ++o) {
    r.Niveaux[o] = NiveauEssai(ABase->Niveaux, KLibellesNiveauxEssai[o],
                               static_cast<TypeOrigineCreationNiveau>(o));
    ABase->Niveaux->DesignerNiveau(o, r.Niveaux[o]);
  }
  // Created after the loop and not passed to DesignerNiveau: its number is available to a test
  // only through the result or a search of the table.
  r.NiveauNonDesigne = NiveauEssai(ABase->Niveaux, u"", OCN_Util_NonDesigne);
  // By now the empty and default numbers are all registered, so the declaration works with their
  // final values.
  ABase->DeclarerValeursInterditesTables();
  return r;
}

}  // namespace tessaron::base_disciplines_niveaux_essai
