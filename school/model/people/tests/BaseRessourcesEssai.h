// A school base for the tests of the teachers, classes, partitions and
// class parts tables: those tables with the addresses, grade-sheet layouts,
// subjects, post, calendar and external-files tables they refer to, the
// resource, year, grid and grading parameters with their defaults, and
// generic tables standing for the logins, rights profiles, statuses,
// civilities, towns, rooms, levels, streams, exams, national classes and
// base establishments that the tables refer to. The predefined rows are
// made as the initial-records managers will make them.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "database/XiVoviVev.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/model/settings/ParametresRessources.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_ModaliteAffectation.h"
#include "school/model/structure/TableSco_ModaliteService.h"
#include "school/model/structure/TableSco_NatureSupport.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::base_ressources_essai {

using base_sco_essai::TXiEssaiSco;

// CreerTables builds the parameters, then the tables from the least to the most dependent, passing
// the teachers and classes a structure of target pointers and some closures. Those closures read
// members of the base that are still 0 at that moment and are filled later by
// CreerArticlesInitiauxRessourcesEssai, so that function has to run before a test relies on the
// predefined rows. The free functions below each write one row and return its number, and
// TBaseRessourcesEssaiPossedee ends the base with its own life.
class TBaseRessourcesEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseRessourcesEssai, TBaseXi)
  TBaseRessourcesEssai() : TBaseXi(0) {}
  void CreerTables() override {
    // The parameters come before the tables because several constructors take them as plain
    // pointers: the class constraints take Grille, the teachers Ressources, and the classes Annee
    // and Notation.
    Ressources = Nouveau<TParametresRessources>(true);
    Ressources->InitialiserValeursParDefaut();
    Grille = Nouveau<TParametresGrille>(true);
    Grille->InitialiserValeursParDefaut();
    // Needs the defaults set just before. It also precedes the creation of Annee, which receives
    // the grid and so finds it with its derived values computed.
    Grille->CalculerValeursDerivees();
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->InitialiserValeursParDefaut();
    Notation = Nouveau<TParametresNotation>(true);
    Notation->InitialiserValeursParDefaut();
    // The generic tables take no other table, so one loop fills the members through their
    // addresses. It must precede the constructors and target structures below, which copy the
    // pointers as they stand.
    for (TXiEssaiSco** t :
         {&Authentifiants, &Autorisations, &Civilites, &ContraintesProfesseur, &Disciplines,
          &FonctionsProf, &Grades, &Inspecteurs, &Salles, &Statuts, &Villes, &DivisionsGEP,
          &EtablissementsBase, &ExamensScolaires, &Filieres, &Niveaux})
      *t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    // This base has towns but no departments or countries, hence the nulls before Villes.
    Coordonnees = CreerNonCompte<TXiCoordonnees>(nullptr, nullptr, nullptr, Villes);
    FichiersExternes = CreerNonCompte<TXiFichierExterne>();
    VoviVev = CreerNonCompte<TXiVoviVev>();
    Matieres = CreerNonCompte<TXiMatiere>(nullptr, nullptr, nullptr);
    ModalitesAffectation = CreerNonCompte<TXiModaliteAffectation>();
    ModalitesService = CreerNonCompte<TXiModaliteService>();
    NaturesSupport = CreerNonCompte<TXiNatureSupport>();
    Calendriers = CreerNonCompte<TXiCalendrier>();
    ContraintesClasse = CreerNonCompte<TXiContraintesClasse>(Grille.get());
    MaquettesReleve = CreerNonCompte<TXiMaquetteReleve>();
    // The fields copy pointers, not references to the members, so every table named here must
    // already exist; one created further down would be stored as null.
    TCiblesProfesseur p;
    p.Authentifiants = Authentifiants;
    p.Autorisations = Autorisations;
    p.Civilites = Civilites;
    p.Contraintes = ContraintesProfesseur;
    p.Coordonnees = Coordonnees;
    p.Disciplines = Disciplines;
    p.FichiersExternes = FichiersExternes;
    p.FonctionsProf = FonctionsProf;
    p.Grades = Grades;
    p.Inspecteurs = Inspecteurs;
    p.VoviVev = VoviVev;
    p.Matieres = Matieres;
    p.ModalitesAffectation = ModalitesAffectation;
    p.ModalitesService = ModalitesService;
    p.NaturesSupport = NaturesSupport;
    p.Salles = Salles;
    p.Statuts = Statuts;
    p.Villes = Villes;
    // Captures the base and reads the member at each call. StatutDefinitif is 0 now and gets its
    // number once the row is written; a copy taken here would stay 0.
    p.NumeroStatutDefinitif = [this] { return StatutDefinitif; };
    // Read late for the same reason as the status above.
    p.NumeroAutorisationProfil1 = [this] { return AutorisationProfil1; };
    // The target structure is moved into the table, so p must not be read after this line.
    Professeurs = CreerNonCompte<TXiProfesseur>(Ressources.get(), std::move(p));
    TCiblesClasse c;
    c.Annee = Annee.get();
    c.Notation = Notation.get();
    c.Calendriers = Calendriers;
    c.Contraintes = ContraintesClasse;
    c.DivisionsGEP = DivisionsGEP;
    c.EtablissementsBase = EtablissementsBase;
    c.ExamensScolaires = ExamensScolaires;
    c.Filieres = Filieres;
    c.MaquettesReleve = MaquettesReleve;
    c.Niveaux = Niveaux;
    // Also read at the time of the call, since the main establishment's row does not exist yet.
    c.NumeroEtablissementPrincipal = [this] { return EtablissementPrincipal; };
    // The stand-in base establishments keep their establishment in the
    // generic number field.
    c.NumeroEtablissementDeBase = [this](uint32_t n) {
      // Goes from a base establishment's row to the number kept in NumeroAlternance. The row
      // PRINCIPAL, made below with 41, answers 41; a number for which no row is found answers 0.
      const base_sco_essai::TypeEssaiSco* r = EtablissementsBase->TrouverArticle(n);
      return r ? r->NumeroAlternance : 0u;
    };
    Classes = CreerNonCompte<TXiClasse>(std::move(c));
    // This relation and the next take both classes and teachers, so they wait for the two tables.
    RelationsClassePP = CreerNonCompte<TXiRelationClassePP>(Classes, Professeurs);
    HorsEquipe = CreerNonCompte<TXiHorsEquipePedagogiqueRestreinte>(Classes, Professeurs);
    Partitions = CreerNonCompte<TXiPartition>(Classes);
    // Parts need the partitions just made, and the relations between parts need the parts: these
    // three creations cannot be reordered.
    Parties = CreerNonCompte<TXiPartieDeClasse>(Classes, DivisionsGEP, Matieres, Partitions);
    RelationsParties = CreerNonCompte<TXiRelationPartiesDeClasse>(Parties);
    // Same order as the constructions, so that a table comes after those it was given. The
    // explicit list type is required because the pointers have different static types. A new table
    // needs its line here besides its creation and its member.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Authentifiants,
                                                                          Autorisations,
                                                                          Civilites,
                                                                          ContraintesProfesseur,
                                                                          Disciplines,
                                                                          FonctionsProf,
                                                                          Grades,
                                                                          Inspecteurs,
                                                                          Salles,
                                                                          Statuts,
                                                                          Villes,
                                                                          DivisionsGEP,
                                                                          EtablissementsBase,
                                                                          ExamensScolaires,
                                                                          Filieres,
                                                                          Niveaux,
                                                                          Coordonnees,
                                                                          FichiersExternes,
                                                                          VoviVev,
                                                                          Matieres,
                                                                          ModalitesAffectation,
                                                                          ModalitesService,
                                                                          NaturesSupport,
                                                                          Calendriers,
                                                                          ContraintesClasse,
                                                                          MaquettesReleve,
                                                                          Professeurs,
                                                                          Classes,
                                                                          RelationsClassePP,
                                                                          HorsEquipe,
                                                                          Partitions,
                                                                          Parties,
                                                                          RelationsParties})
      AjouterTable(t);
  }
  // A part generated for a subject names a subject.
  void DeclarerGenres() override {
    // Ties the value GAPMatiere to the subjects table: with that kind of generation, the number
    // beside it is a subject's. Matieres is passed by value, so CreerTables has to have run
    // before.
    GenresAssoc()->Declarer(InfoType<TypeGenreGenerationAutomatiquePartie>(), GAPMatiere, Matieres);
  }

  // The tables receive what get() returns, so it is these members that hold the parameters. Annee
  // in turn is given the grid.
  IPtr<TParametresRessources> Ressources;
  IPtr<TParametresGrille> Grille;
  IPtr<TParametresAnnee> Annee;
  IPtr<TParametresNotation> Notation;
  // Null until CreerTables runs. These are plain pointers, and the destructor of this class does
  // nothing with them.
  TXiEssaiSco* Authentifiants = nullptr;
  TXiEssaiSco* Autorisations = nullptr;
  TXiEssaiSco* Civilites = nullptr;
  TXiEssaiSco* ContraintesProfesseur = nullptr;
  TXiEssaiSco* Disciplines = nullptr;
  TXiEssaiSco* FonctionsProf = nullptr;
  TXiEssaiSco* Grades = nullptr;
  TXiEssaiSco* Inspecteurs = nullptr;
  TXiEssaiSco* Salles = nullptr;
  TXiEssaiSco* Statuts = nullptr;
  TXiEssaiSco* Villes = nullptr;
  TXiEssaiSco* DivisionsGEP = nullptr;
  TXiEssaiSco* EtablissementsBase = nullptr;
  TXiEssaiSco* ExamensScolaires = nullptr;
  TXiEssaiSco* Filieres = nullptr;
  TXiEssaiSco* Niveaux = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiFichierExterne* FichiersExternes = nullptr;
  TXiVoviVev* VoviVev = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiModaliteAffectation* ModalitesAffectation = nullptr;
  TXiModaliteService* ModalitesService = nullptr;
  TXiNatureSupport* NaturesSupport = nullptr;
  TXiCalendrier* Calendriers = nullptr;
  TXiContraintesClasse* ContraintesClasse = nullptr;
  TXiMaquetteReleve* MaquettesReleve = nullptr;
  TXiProfesseur* Professeurs = nullptr;
  TXiClasse* Classes = nullptr;
  TXiRelationClassePP* RelationsClassePP = nullptr;
  TXiHorsEquipePedagogiqueRestreinte* HorsEquipe = nullptr;
  TXiPartition* Partitions = nullptr;
  TXiPartieDeClasse* Parties = nullptr;
  TXiRelationPartiesDeClasse* RelationsParties = nullptr;
  // The predefined rows of the stand-in tables, once made.
  uint32_t StatutDefinitif = 0;
  // Like StatutDefinitif, 0 until CreerArticlesInitiauxRessourcesEssai writes the row, then read
  // through the closures given to the teachers and classes.
  uint32_t AutorisationProfil1 = 0;
  uint32_t EtablissementPrincipal = 0;

 protected:
  // Protected so that the base is ended through Detruire and not by delete or by leaving a scope.
  ~TBaseRessourcesEssai() override = default;
};

// The base, freed at the end of the test.
class TBaseRessourcesEssaiPossedee {
 public:
  TBaseRessourcesEssaiPossedee() : FBase(CreerNonCompte<TBaseRessourcesEssai>()) {}
  ~TBaseRessourcesEssaiPossedee() { FBase->Detruire(); }
  // Two holders of one base would each call Detruire on it, so copying is forbidden; this also
  // rules out an implicit move.
  TBaseRessourcesEssaiPossedee(const TBaseRessourcesEssaiPossedee&) = delete;
  TBaseRessourcesEssaiPossedee& operator=(const TBaseRessourcesEssaiPossedee&) = delete;
  // Lends the base without giving it up: the pointer is good until this holder is destroyed. The
  // holder being const does not make the base const.
  TBaseRessourcesEssai* operator->() const { return FBase; }
  TBaseRessourcesEssai* get() const { return FBase; }

 private:
  TBaseRessourcesEssai* FBase;
};

// A row of a stand-in table.
inline uint32_t LigneEssai(TXiEssaiSco* ATable, UStringView ANom, uint32_t ANumero = 0) {
  // The record is filled directly, without InitialiserArticle. ANumero lands in NumeroAlternance,
  // which matters for base establishments, whose establishment is read back from it; other rows
  // leave it at 0.
  base_sco_essai::TypeEssaiSco r;
  r.Nom = UString(ANom);
  r.NumeroAlternance = ANumero;
  return ATable->CreerArticle(r);
}

// The predefined rows of a new base, and the login and constraints rows
// that the teachers made here share.
struct TArticlesInitiauxRessourcesEssai {
  // Row numbers, 0 until made. The structure is filled step by step and is already passed to
  // ProfesseurEssai while its later fields are still 0.
  uint32_t MatiereVide = 0;
  uint32_t Authentifiant = 0;
  uint32_t ContraintesProfesseur = 0;
  uint32_t MaquetteStandard = 0;
  uint32_t ProfesseurVide = 0;
  uint32_t ProfesseurNonDesigne = 0;
  uint32_t ClasseVide = 0;
  uint32_t PartieVide = 0;
};

// A teacher with its not-null references filled.
inline uint32_t ProfesseurEssai(TBaseRessourcesEssai* ABase,
                                const TArticlesInitiauxRessourcesEssai& AInitiaux, UStringView ANom,
                                UStringView APrenom,
                                TypeOrigineCreationProfesseur AOrigine = OCPr_Utilisateur) {
  TypeProfesseur r;
  // Defaults first, so that the assignments that follow are what remains in the record.
  ABase->Professeurs->InitialiserArticle(&r);
  r.OrigineCreation = AOrigine;
  r.Nom = UString(ANom);
  r.Prenom = UString(APrenom);
  // The three login references name the same row. AInitiaux must therefore already hold its login,
  // and its constraints for the next assignment; its other fields are not read here.
  r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = r.NumeroAuthentifiantTulvanex =
      AInitiaux.Authentifiant;
  r.NumeroContraintes = AInitiaux.ContraintesProfesseur;
  return ABase->Professeurs->CreerArticle(r);
}

// A class with a constraints row of its own.
inline uint32_t ClasseEssai(TBaseRessourcesEssai* ABase, UStringView ANom,
                            TypeOrigineCreationClasse AOrigine = OCCL_Utilisateur) {
  TypeContraintesClasse c;
  ABase->ContraintesClasse->InitialiserArticle(&c);
  TypeClasse r;
  ABase->Classes->InitialiserArticle(&r);
  r.OrigineCreation = AOrigine;
  r.Nom = UString(ANom);
  // The constraints row is written before the class because its number is needed in the class
  // record. Every call adds a row to both tables.
  r.NumeroContraintes = ABase->ContraintesClasse->CreerArticle(c);
  return ABase->Classes->CreerArticle(r);
}

// Takes the partitions table itself rather than the base, as PartieEssai does with the parts
// table. Unless told otherwise, the partition has no automatic generation and is not marked Gaev.
inline uint32_t PartitionEssai(TXiPartition* ATable, uint32_t AClasse, UStringView ANom,
                               TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun,
                               bool AGaev = false) {
  TypePartition r;
  ATable->InitialiserArticle(&r);
  r.NumeroClasse = AClasse;
  r.Nom = UString(ANom);
  r.GenerationAutomatique = AGeneration;
  r.Gaev = AGaev;
  return ATable->CreerArticle(r);
}

// AValeurGeneration has a meaning that depends on AGeneration: with GAPMatiere it is the number of
// a row of Matieres, as DeclarerGenres states. Left alone, the pair is GAPAucun and 0. APartition
// may be 0, which is how the empty part is made.
inline uint32_t PartieEssai(TXiPartieDeClasse* ATable, uint32_t AClasse, uint32_t APartition,
                            UStringView ANom,
                            TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun,
                            uint32_t AValeurGeneration = 0) {
  TypePartieDeClasse r;
  ATable->InitialiserArticle(&r);
  r.NumeroClasse = AClasse;
  r.NumeroPartition = APartition;
  r.Nom = UString(ANom);
  r.GenerationAutomatique = AGeneration;
  r.ValeurGeneration = AValeurGeneration;
  return ATable->CreerArticle(r);
}

// Makes the predefined rows, registers them with their tables, then
// declares the forbidden values, as the base reader does.
inline TArticlesInitiauxRessourcesEssai CreerArticlesInitiauxRessourcesEssai(
    TBaseRessourcesEssai* ABase) {
  TArticlesInitiauxRessourcesEssai r;
  // The empty subject is set apart from a user's by its OrigineCreation alone; its other fields
  // keep the table's defaults.
  TypeMatiere m;
  ABase->Matieres->InitialiserArticle(&m);
  m.OrigineCreation = OCMa_Vide;
  r.MatiereVide = ABase->Matieres->CreerArticle(m);
  // The table cannot know the number beforehand, so it is registered once CreerArticle has
  // returned it. The layout, teachers, class and part below follow the same two steps.
  ABase->Matieres->SetNumeroMatiereVide(r.MatiereVide);
  // These three numbers go into the base and not into r, because the closures of CreerTables read
  // them there. They are set before the first teacher and the first class are written.
  ABase->StatutDefinitif = LigneEssai(ABase->Statuts, u"DEFINITIF");
  ABase->AutorisationProfil1 = LigneEssai(ABase->Autorisations, u"PROFIL 1");
  // 41 is the establishment that NumeroEtablissementDeBase gives for this row; it differs from the
  // row's own number, which is what EtablissementPrincipal keeps.
  ABase->EtablissementPrincipal = LigneEssai(ABase->EtablissementsBase, u"PRINCIPAL", 41);
  // This login and the constraints row after it must precede the teachers, since ProfesseurEssai
  // copies both numbers out of r.
  r.Authentifiant = LigneEssai(ABase->Authentifiants, u"LOGIN");
  r.ContraintesProfesseur = LigneEssai(ABase->ContraintesProfesseur, u"CONTRAINTES");
  TypeMaquetteReleve x;
  x.OrigineCreation = OCMR_Pre_Standard;
  x.Libelle = u"Standard";
  r.MaquetteStandard = ABase->MaquettesReleve->CreerArticle(x);
  ABase->MaquettesReleve->SetNumeroReleveStandard(r.MaquetteStandard);
  // r is passed while partly filled, which is enough: the login and the constraints are set. The
  // empty teacher has neither name nor first name, and its origin tells it from a user's.
  r.ProfesseurVide = ProfesseurEssai(ABase, r, u"", u"", OCPr_Vide);
  // The name comes from the resource string, so a test that compares it should load the same
  // resource rather than write the text.
  r.ProfesseurNonDesigne =
      ProfesseurEssai(ABase, r, Charger(RS_NomProfesseurNonDesigne), u"", OCPr_Pre_NonDesigne);
  ABase->Professeurs->SetNumeroProfesseurVide(r.ProfesseurVide);
  ABase->Professeurs->SetNumeroProfesseurNonDesigne(r.ProfesseurNonDesigne);
  r.ClasseVide = ClasseEssai(ABase, u"", OCCL_Vide);
  ABase->Classes->SetNumeroClasseVide(r.ClasseVide);
  // The empty part belongs to the empty class and to partition 0, so the class has to be made
  // first; no partition row is created for it.
  r.PartieVide = PartieEssai(ABase->Parties, r.ClasseVide, 0, u"");
  ABase->Parties->SetNumeroPartieVide(r.PartieVide);
  // Placed after the last setter, so the tables make their declarations with the empty and
  // undesignated numbers already registered. Moving it up would run it before some of those rows
  // exist.
  ABase->DeclarerValeursInterditesTables();
  return r;
}

}  // namespace tessaron::base_ressources_essai
