// A school base for the tests of the national staging mirror: its tables,
// the subjects of the base, and generic tables standing for the
// establishments of the base, the contracts, teacher functions, grades,
// teachers and courses that they refer to. The fixture's principal
// establishment and default contract are what new rows take.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_MEFStat4GEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::base_gep_essai {

using base_sco_essai::TXiEssaiSco;
using base_sco_essai::TypeEssaiSco;

// Builds an in-memory set of linked tables in which tests of the staging mirror can create rows.
// CreerTables makes each table after those its constructor receives, then registers them all with
// the base, and DeclarerGenres ties kind values to the division and group tables.
// TBaseGEPEssaiPossedee owns one such base, fills in the two default numbers and destroys the base
// at the end of its scope. The free functions below it each add one row to a table they are given
// and return its number.
class TBaseGEPEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseGEPEssai, TBaseXi)
  TBaseGEPEssai() : TBaseXi(0) {}
  // The order of creation matters: the constructors take the table pointers by value or use them
  // at once, and a field not yet assigned is still null. For example MEFStat4 must precede MEFGEP,
  // which must precede RelationsDivisionMEF.
  void CreerTables() override {
    // Made before the tables because Matieres receives its raw pointer further down.
    Previsionnel = Nouveau<TParametresPrevisionnel>(true);
    Previsionnel->InitialiserValeursParDefaut();
    // The generic tables are all indexed on the Nom field of TypeEssaiSco; the string must match
    // that field's name.
    const std::vector<UString> LNom{u"Nom"};
    EtablissementsBase = CreerNonCompte<TXiEssaiSco>(LNom);
    Contrats = CreerNonCompte<TXiEssaiSco>(LNom);
    FonctionsProf = CreerNonCompte<TXiEssaiSco>(LNom);
    Grades = CreerNonCompte<TXiEssaiSco>(LNom);
    Professeurs = CreerNonCompte<TXiEssaiSco>(LNom);
    Cours = CreerNonCompte<TXiEssaiSco>(LNom);
    Piliers = CreerNonCompte<TXiEssaiSco>(LNom);
    Disciplines = CreerNonCompte<TXiEssaiSco>(LNom);
    MetaMatieres = CreerNonCompte<TXiMetaMatiere>(Piliers);
    Matieres = CreerNonCompte<TXiMatiere>(Previsionnel.get(), Disciplines, MetaMatieres);
    // Both lambdas capture this and read the field when called, not now. The numbers are still 0
    // here and are set once the rows exist, so capturing the values instead would fix the defaults
    // at 0. They are valid only while this base is alive.
    auto LPrincipal = [this] { return EtablissementPrincipal; };
    auto LContrat = [this] { return ContratParDefaut; };
    ProfesseursGEP =
        CreerNonCompte<TXiProfesseurGEP>(EtablissementsBase, FonctionsProf, Grades, LPrincipal);
    DivisionsGEP = CreerNonCompte<TXiDivisionGEP>(Contrats, EtablissementsBase, ProfesseursGEP,
                                                  LContrat, LPrincipal);
    GroupesGEP = CreerNonCompte<TXiGroupeGEP>(Contrats, EtablissementsBase, LContrat, LPrincipal);
    RelationsGroupeDivision =
        CreerNonCompte<TXiRelationGroupeDivisionGEP>(DivisionsGEP, GroupesGEP);
    MEFStat4 = CreerNonCompte<TXiMEFStat4GEP>();
    MEFGEP = CreerNonCompte<TXiMEFGEP>(MEFStat4);
    RelationsDivisionMEF = CreerNonCompte<TXiRelationDivisionMEFGEP>(DivisionsGEP, MEFGEP);
    DisciplinesGEP = CreerNonCompte<TXiDisciplineGEP>();
    RelationsProfesseurDiscipline =
        CreerNonCompte<TXiRelationProfesseurGEPDisciplineGEP>(DisciplinesGEP, ProfesseursGEP);
    RelationsProfesseur =
        CreerNonCompte<TXiRelationProfesseurProfesseurGEP>(Professeurs, ProfesseursGEP);
    MatieresGEP = CreerNonCompte<TXiMatiereGEP>(EtablissementsBase, LPrincipal);
    ModalitesGEP = CreerNonCompte<TXiModaliteGEP>();
    RelationsMatiere = CreerNonCompte<TXiRelationMatiereMatiereGEP>(Matieres, MatieresGEP);
    RelationsMatiereMEF = CreerNonCompte<TXiRelationMatiereMEFGEP>(MatieresGEP, MEFGEP);
    // Needs five staging or generic tables besides the modalities, so it comes near the end; only
    // the course relations, which refer to it, follow.
    ServicesGEP = CreerNonCompte<TXiServiceGEP>(DisciplinesGEP, EtablissementsBase, GroupesGEP,
                                                MatieresGEP, ModalitesGEP, ProfesseursGEP);
    RelationsCoursService = CreerNonCompte<TXiRelationCoursServiceGEP>(Cours, ServicesGEP);
    // The list repeats the creation order. A new table needs a field, a creation above and an
    // entry here, as nothing links the three. The element type is spelled out because the pointers
    // have different types and a bare braced list could not deduce a common one.
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{EtablissementsBase,
                                                   Contrats,
                                                   FonctionsProf,
                                                   Grades,
                                                   Professeurs,
                                                   Cours,
                                                   Piliers,
                                                   Disciplines,
                                                   MetaMatieres,
                                                   Matieres,
                                                   ProfesseursGEP,
                                                   DivisionsGEP,
                                                   GroupesGEP,
                                                   RelationsGroupeDivision,
                                                   MEFStat4,
                                                   MEFGEP,
                                                   RelationsDivisionMEF,
                                                   DisciplinesGEP,
                                                   RelationsProfesseurDiscipline,
                                                   RelationsProfesseur,
                                                   MatieresGEP,
                                                   ModalitesGEP,
                                                   RelationsMatiere,
                                                   RelationsMatiereMEF,
                                                   ServicesGEP,
                                                   RelationsCoursService})
      AjouterTable(t);
  }
  // Both kinds of the staging groups: 0 divisions, 1 groups.
  void DeclarerGenres() override {
    // Two distinct enumerations use the same numbering, so each gets the same two declarations.
    // With either type, value 0 leads to DivisionsGEP and value 1 to GroupesGEP.
    for (const TInfoType* g :
         {InfoType<TypeGenreRelationRessourceGEP>(), InfoType<TypeGenreGroupeServiceGEP>()}) {
      GenresAssoc()->Declarer(g, 0, DivisionsGEP);
      GenresAssoc()->Declarer(g, 1, GroupesGEP);
    }
  }

  // Zero until the owner below creates the matching rows. A test may assign another number later,
  // and the table defaults follow, since the lambdas read these fields at each call.
  uint32_t EtablissementPrincipal = 0;
  uint32_t ContratParDefaut = 0;
  // Held by a smart pointer, unlike the tables, and kept as a member so that the settings stay
  // alive while Matieres may use them.
  IPtr<TParametresPrevisionnel> Previsionnel;
  TXiEssaiSco* EtablissementsBase = nullptr;
  TXiEssaiSco* Contrats = nullptr;
  TXiEssaiSco* FonctionsProf = nullptr;
  TXiEssaiSco* Grades = nullptr;
  TXiEssaiSco* Professeurs = nullptr;
  TXiEssaiSco* Cours = nullptr;
  TXiEssaiSco* Piliers = nullptr;
  TXiEssaiSco* Disciplines = nullptr;
  TXiMetaMatiere* MetaMatieres = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiProfesseurGEP* ProfesseursGEP = nullptr;
  TXiDivisionGEP* DivisionsGEP = nullptr;
  TXiGroupeGEP* GroupesGEP = nullptr;
  TXiRelationGroupeDivisionGEP* RelationsGroupeDivision = nullptr;
  TXiMEFStat4GEP* MEFStat4 = nullptr;
  TXiMEFGEP* MEFGEP = nullptr;
  TXiRelationDivisionMEFGEP* RelationsDivisionMEF = nullptr;
  TXiDisciplineGEP* DisciplinesGEP = nullptr;
  TXiRelationProfesseurGEPDisciplineGEP* RelationsProfesseurDiscipline = nullptr;
  TXiRelationProfesseurProfesseurGEP* RelationsProfesseur = nullptr;
  TXiMatiereGEP* MatieresGEP = nullptr;
  TXiModaliteGEP* ModalitesGEP = nullptr;
  TXiRelationMatiereMatiereGEP* RelationsMatiere = nullptr;
  TXiRelationMatiereMEFGEP* RelationsMatiereMEF = nullptr;
  TXiServiceGEP* ServicesGEP = nullptr;
  TXiRelationCoursServiceGEP* RelationsCoursService = nullptr;

 protected:
  // Protected, so outside code cannot delete the base directly or place it on the stack; the owner
  // below ends it through Detruire.
  ~TBaseGEPEssai() override = default;
};

// The base, freed at the end of the test, with two establishments (the
// first principal) and a default contract.
class TBaseGEPEssaiPossedee {
 public:
  // The tables must already exist when creation returns, because the body inserts rows in two of
  // them straight away. The numbers returned become the defaults that the lambdas of CreerTables
  // hand out.
  TBaseGEPEssaiPossedee() : FBase(CreerNonCompte<TBaseGEPEssai>()) {
    FBase->EtablissementPrincipal = Ligne(FBase->EtablissementsBase, u"PRINCIPAL");
    FBase->ContratParDefaut = Ligne(FBase->Contrats, u"PUBLIC");
  }
  // Pointers to tables taken from the base must not be used after this point.
  ~TBaseGEPEssaiPossedee() { FBase->Detruire(); }
  // Copying is forbidden because two owners would hold the same pointer and each would call
  // Detruire on it.
  TBaseGEPEssaiPossedee(const TBaseGEPEssaiPossedee&) = delete;
  TBaseGEPEssaiPossedee& operator=(const TBaseGEPEssaiPossedee&) = delete;
  TBaseGEPEssai* operator->() const { return FBase; }
  TBaseGEPEssai* get() const { return FBase; }

  // A row of a generic table.
  static uint32_t Ligne(TXiEssaiSco* ATable, UStringView ANom) {
    // No InitialiserArticle here: the record keeps its member defaults, so NumeroAlternance is 0
    // and Numeros is empty, and only Nom is filled.
    TypeEssaiSco r;
    r.Nom = UString(ANom);
    return ATable->CreerArticle(r);
  }

 private:
  TBaseGEPEssai* FBase;
};

// The table initialises the record first and the arguments are written over it, so the order of
// these steps must stay. AEtablissement replaces whatever establishment the initialisation chose,
// even when it is 0. Omitted names are stored as empty strings.
inline uint32_t ProfesseurGEPEssai(TXiProfesseurGEP* ATable, uint32_t AEtablissement,
                                   UStringView ANumeroIndividu, UStringView ANom = u"",
                                   UStringView APrenom = u"") {
  TypeProfesseurGEP r;
  ATable->InitialiserArticle(&r);
  r.NumeroEtablissementBase = AEtablissement;
  r.NumeroIndividu = UString(ANumeroIndividu);
  r.Nom = UString(ANom);
  r.Prenom = UString(APrenom);
  return ATable->CreerArticle(r);
}

// The contract is not a parameter: it stays as InitialiserArticle left it. APartie sets the Partie
// flag, false unless the test asks for it.
inline uint32_t DivisionGEPEssai(TXiDivisionGEP* ATable, uint32_t AEtablissement, UStringView ANom,
                                 bool APartie = false) {
  TypeDivisionGEP r;
  ATable->InitialiserArticle(&r);
  r.NumeroEtablissementBase = AEtablissement;
  r.Nom = UString(ANom);
  r.Partie = APartie;
  return ATable->CreerArticle(r);
}

// Works as DivisionGEPEssai does, contract included, but without a Partie flag.
inline uint32_t GroupeGEPEssai(TXiGroupeGEP* ATable, uint32_t AEtablissement, UStringView ANom) {
  TypeGroupeGEP r;
  ATable->InitialiserArticle(&r);
  r.NumeroEtablissementBase = AEtablissement;
  r.Nom = UString(ANom);
  return ATable->CreerArticle(r);
}

inline uint32_t MatiereGEPEssai(TXiMatiereGEP* ATable, uint32_t AEtablissement, UStringView ACode,
                                UStringView ALibelle, UStringView AMatricule = u"") {
  TypeMatiereGEP r;
  ATable->InitialiserArticle(&r);
  r.NumeroEtablissementBase = AEtablissement;
  r.Code = UString(ACode);
  r.Libelle = UString(ALibelle);
  // An omitted or empty AMatricule falls back to the code: code "MATHS" alone stores "MATHS" in
  // both fields, while adding "M1" stores "M1" as Matricule. A test therefore cannot create a row
  // with an empty Matricule unless the code is empty too.
  r.Matricule = AMatricule.empty() ? UString(ACode) : UString(AMatricule);
  return ATable->CreerArticle(r);
}

// Adds to the base's own subjects, not the staging ones, so it takes no establishment or
// Matricule. Fields other than Code and Libelle keep what InitialiserArticle gave them.
inline uint32_t MatiereBaseEssai(TXiMatiere* ATable, UStringView ACode, UStringView ALibelle) {
  TypeMatiere r;
  ATable->InitialiserArticle(&r);
  r.Code = UString(ACode);
  r.Libelle = UString(ALibelle);
  return ATable->CreerArticle(r);
}

}  // namespace tessaron::base_gep_essai
