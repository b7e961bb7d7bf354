// Small query objects of the establishment and national-structure tables:
// whether a group's contract agrees with its classes' national divisions,
// the origin of a course's label in a week, whether a teacher's service
// quota equals what its disciplines bring, whether a subject-MEF relation
// gives rise to a forecast structure, the national group of a course; and
// the inspector, room and site query objects, which only hold their tables.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/forecast/Type_GenreDureePrev.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"

namespace tessaron {

class TRequetesPrevisionnels;
class TRequetesSubstituts;
class TXiCours;
class TXiRelationCoursRessource;
class TXiRelationGroupeDivisionGEP;
class TXiRelationInspecteurDiscipline;
class TXiRelationProfAHE;
class TXiRelationSalles;

// The code of the contract under which a group may differ from its
// classes' divisions.
inline constexpr char16_t KCodeContratDerogatoire[] = u"3";

class TRequetesContrat : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesContrat, TRequetesXi)
  TRequetesContrat(TXiClasse* AClasses, TXiContrat* AContrats, TXiDivisionGEP* ADivisionsGEP,
                   TXiGroupe* AGroupes, TXiRelationGroupeComposante* AComposantes);

  // Whether the group's contract (not the default one) is the one contract
  // of the national divisions of its classes, or differs from it only
  // because that one has the code "3". AContrat gets the divisions'
  // contract, the default contract when a class has no division, two
  // divisions differ or the group has no class; it is untouched for a
  // missing group.
  bool ContratDeGroupeValide(uint32_t AGroupe, uint32_t& AContrat);

 protected:
  ~TRequetesContrat() override = default;

 private:
  TXiContrat* FContrats;
  TXiGroupe* FGroupes;
  TXiRelationGroupeComposante* FComposantes;
  TXiClasse* FClasses;
  TXiDivisionGEP* FDivisionsGEP;
};

class TRequetesEtiquetteCours : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesEtiquetteCours, TRequetesXi)
  TRequetesEtiquetteCours(TXiEtiquetteCours* AEtiquettes, TXiRelationCoursEtiquette* ARelations,
                          TXiCours* ACours, TRequetesSubstituts* ASubstituts);

  TXiCours* Cours() const { return FCours; }
  TRequetesSubstituts* Substituts() const { return FSubstituts; }

  // The origin of the label the course carries in that week; OCEC_Utilisateur
  // without label or for a missing one.
  TypeOrigineCreationEtiquetteCours OrigineEtiquetteDeCoursEnSemaine(uint32_t ACours,
                                                                     int32_t ASemaine);

 protected:
  ~TRequetesEtiquetteCours() override = default;

 private:
  TXiEtiquetteCours* FEtiquettes;
  TXiRelationCoursEtiquette* FRelations;
  TXiCours* FCours;
  TRequetesSubstituts* FSubstituts;
};

class TRequetesProfesseur : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesProfesseur, TRequetesXi)
  TRequetesProfesseur(TXiProfesseur* AProfesseurs,
                      TXiRelationProfesseurDiscipline* ARelationsDiscipline,
                      TXiRelationProfAHE* ARelationsAHE);

  TXiRelationProfAHE* RelationsAHE() const { return FRelationsAHE; }

  // True for a teacher without discipline; otherwise whether the hours its
  // disciplines bring add up to its service quota (false for a missing
  // teacher).
  bool EstQuotiteServiceCoherente(uint32_t AProfesseur);

 protected:
  ~TRequetesProfesseur() override = default;

 private:
  TXiProfesseur* FProfesseurs;
  TXiRelationProfesseurDiscipline* FRelationsDiscipline;
  TXiRelationProfAHE* FRelationsAHE;
};

class TRequetesRelationMatiereMEF : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesRelationMatiereMEF, TRequetesXi)
  TRequetesRelationMatiereMEF(TXiRelationMatiereMEF* ARelations,
                              TXiRelationRelationsMatiereMEF* ARelationsFilles, TXiMEF* AMEF,
                              TRequetesPrevisionnels* APrevisionnels);

  // The relation is active, has a school duration above zero, no daughter,
  // and a MEF of some level.
  bool RelationDonneStructurePRV(uint32_t ARelation);
  // Whether the forecast structure of the relation for that duration kind
  // exists; AStructure is the structure found, 0 when none.
  bool StructurePRVDeRelation(uint32_t ARelation, TypeGenreDureePrev AGenre, uint32_t& AStructure);

 protected:
  ~TRequetesRelationMatiereMEF() override = default;

 private:
  TXiRelationMatiereMEF* FRelations;
  TXiRelationRelationsMatiereMEF* FRelationsFilles;
  TXiMEF* FMEF;
  TRequetesPrevisionnels* FPrevisionnels;
};

class TRequetesServiceGEP : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesServiceGEP, TRequetesXi)
  TRequetesServiceGEP(TXiRelationCoursServiceGEP* ARelationsCours, TXiServiceGEP* AServices,
                      TXiGroupeGEP* AGroupes, TXiRelationCoursRessource* ARelationsCoursRessource,
                      TXiRelationGroupeDivisionGEP* ARelationsGroupeDivision);

  TXiRelationCoursRessource* RelationsCoursRessource() const { return FRelationsCoursRessource; }
  TXiRelationGroupeDivisionGEP* RelationsGroupeDivision() const { return FRelationsGroupeDivision; }

  // The name of the national group of the course's first national service
  // that names a group; empty when none.
  UString NomGroupeGEPDeCours(uint32_t ACours);

 protected:
  ~TRequetesServiceGEP() override = default;

 private:
  TXiRelationCoursServiceGEP* FRelationsCours;
  TXiServiceGEP* FServices;
  TXiGroupeGEP* FGroupes;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiRelationGroupeDivisionGEP* FRelationsGroupeDivision;
};

class TRequetesInspecteur : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesInspecteur, TRequetesXi)
  TRequetesInspecteur(TXiDiscipline* ADisciplines, TXiInspecteurPedagogique* AInspecteurs,
                      TXiRelationProfesseurDiscipline* ARelationsDiscipline,
                      TXiRelationInspecteurDiscipline* ARelationsInspecteur)
      : FDisciplines(ADisciplines),
        FInspecteurs(AInspecteurs),
        FRelationsDiscipline(ARelationsDiscipline),
        FRelationsInspecteur(ARelationsInspecteur) {}

  TXiDiscipline* Disciplines() const { return FDisciplines; }
  TXiInspecteurPedagogique* Inspecteurs() const { return FInspecteurs; }
  TXiRelationProfesseurDiscipline* RelationsDiscipline() const { return FRelationsDiscipline; }
  TXiRelationInspecteurDiscipline* RelationsInspecteur() const { return FRelationsInspecteur; }

 protected:
  ~TRequetesInspecteur() override = default;

 private:
  TXiDiscipline* FDisciplines;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiRelationProfesseurDiscipline* FRelationsDiscipline;
  TXiRelationInspecteurDiscipline* FRelationsInspecteur;
};

class TRequetesSalle : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesSalle, TRequetesXi)
  TRequetesSalle(TXiSalle* ASalles, TXiRelationSalles* ARelationsSalles)
      : FSalles(ASalles), FRelationsSalles(ARelationsSalles) {}

  TXiSalle* Salles() const { return FSalles; }
  TXiRelationSalles* RelationsSalles() const { return FRelationsSalles; }

 protected:
  ~TRequetesSalle() override = default;

 private:
  TXiSalle* FSalles;
  TXiRelationSalles* FRelationsSalles;
};

class TRequetesSite : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesSite, TRequetesXi)
  TRequetesSite(TXiSite* ASites, TXiSalle* ASalles) : FSites(ASites), FSalles(ASalles) {}

  TXiSite* Sites() const { return FSites; }
  TXiSalle* Salles() const { return FSalles; }

 protected:
  ~TRequetesSite() override = default;

 private:
  TXiSite* FSites;
  TXiSalle* FSalles;
};

}  // namespace tessaron
