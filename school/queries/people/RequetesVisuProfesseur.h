// The display queries of persons: a teacher's name (in a form of
// ModesNomEtPrenom.h), civility, abbreviation, address lines, town,
// department and country, status label and shortened days, and a
// pedagogical inspector's civility and name. Every operation empties its out
// text first; a record that cannot be read gives an empty text.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Statut.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/queries/people/ModesNomEtPrenom.h"
#include "school/queries/people/RequetesContraintes.h"

namespace tessaron {

TS_RESOURCESTRING(RS_JoursEcourtesAuPlusTot, u"%u>=%s");
TS_RESOURCESTRING(RS_JoursEcourtesAuPlusTard, u"%u<=%s");
TS_RESOURCESTRING(RS_JoursEcourtesAuPlusTotClasse, u"%s>=%s");
TS_RESOURCESTRING(RS_JoursEcourtesAuPlusTardClasse, u"%s<=%s");
TS_RESOURCESTRING(RS_JoursEcourtesSansGarantie, u"*");
TS_RESOURCESTRING(RS_JoursEcourtesSeparateur, u"-");

// The label of a civility: its name, trimmed; empty when it cannot be read.
UString LibelleCiviliteVisu(TXiCivilite* ACivilites, uint32_t ACivilite);

// The shortened-days text of a resource's constraints: the guarantee at the
// earliest ("2>=9h00", else "*"), "-", the guarantee at the latest. The
// hours are the start labels of the slots.
UString TexteJoursEcourtes(const TypeContraintesRessource& AContraintes, bool AClasse,
                           TXiLibelleHoraire* ALibellesHoraires, const IParametresGrille* AGrille);

class TRequetesVisuCoordonnees;

class TRequetesVisuProfesseur : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuProfesseur, TRequetesVisu)
  // References kept as given, none owned; any may be none (its texts are
  // then empty).
  TRequetesVisuProfesseur(TXiProfesseur* AProfesseurs, TXiCivilite* ACivilites, TXiStatut* AStatuts,
                          TXiCoordonnees* ACoordonnees, TRequetesContraintes* AContraintes,
                          TXiLibelleHoraire* ALibellesHoraires, const IParametresGrille* AGrille,
                          TRequetesVisuCoordonnees* AVisuCoordonnees = nullptr);

  void GetNomProfesseurDeRecord(const TypeProfesseur& AProfesseur, TypeModeNomEtPrenom AMode,
                                UString& ATexte);
  void GetNomProfesseur(uint32_t AProfesseur, TypeModeNomEtPrenom AMode, UString& ATexte);
  // MNP_Civ_Nom_Prenom, MNP_Civ_Nom, MNP_Nom_Prenom or MNP_Nom by the flags.
  void GetNomProfesseurCivilite(uint32_t AProfesseur, bool AAvecCivilite, bool AAvecPrenom,
                                UString& ATexte);
  void GetCivilite(uint32_t AProfesseur, UString& ATexte);
  void GetAbreviationNom(uint32_t AProfesseur, UString& ATexte);
  // The lines of the teacher's address.
  void GetAdresse1(uint32_t AProfesseur, UString& ATexte);
  void GetAdresse2(uint32_t AProfesseur, UString& ATexte);
  void GetAdresse3(uint32_t AProfesseur, UString& ATexte);
  void GetAdresse4(uint32_t AProfesseur, UString& ATexte);
  void GetCodePostal(uint32_t AProfesseur, UString& ATexte);
  // The town, department code and country of the teacher's address.
  void GetVille(uint32_t AProfesseur, UString& ATexte);
  void GetCodeDepartement(uint32_t AProfesseur, UString& ATexte);
  void GetPays(uint32_t AProfesseur, UString& ATexte);
  void GetLibelleStatut(uint32_t AProfesseur, UString& ATexte);
  void GetJoursEcourtes(uint32_t AProfesseur, UString& ATexte);

  TXiProfesseur* Professeurs() const { return FProfesseurs; }

 protected:
  ~TRequetesVisuProfesseur() override = default;

 private:
  const TypeCoordonnees* Coordonnees(uint32_t AProfesseur) const;

  TXiProfesseur* FProfesseurs;
  TXiCivilite* FCivilites;
  TXiStatut* FStatuts;
  TXiCoordonnees* FCoordonnees;
  TRequetesContraintes* FContraintes;
  TXiLibelleHoraire* FLibellesHoraires;
  const IParametresGrille* FGrille;
  TRequetesVisuCoordonnees* FVisuCoordonnees;
};

class TRequetesVisuInspecteurPedagogique : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuInspecteurPedagogique, TRequetesVisu)
  TRequetesVisuInspecteurPedagogique(TXiInspecteurPedagogique* AInspecteurs,
                                     TXiCivilite* ACivilites)
      : FInspecteurs(AInspecteurs), FCivilites(ACivilites) {}

  void CiviliteDInspecteur(const TypeInspecteurPedagogique& AInspecteur, UString& ATexte);
  void NomDInspecteur(const TypeInspecteurPedagogique& AInspecteur, TypeModeNomEtPrenom AMode,
                      UString& ATexte);

  TXiInspecteurPedagogique* Inspecteurs() const { return FInspecteurs; }

 protected:
  ~TRequetesVisuInspecteurPedagogique() override = default;

 private:
  TXiInspecteurPedagogique* FInspecteurs;
  TXiCivilite* FCivilites;
};

}  // namespace tessaron
