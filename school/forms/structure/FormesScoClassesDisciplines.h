// The stored forms of the classes, constraints, contracts, correspondences,
// disciplines and national divisions: their stored records (in the file's
// byte order), the forms that carry hooks of their own, the post-read action
// that recovers the main teachers of older class files, and the declarations
// of the tables.
#pragma once

#include <cstdint>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {

struct IServiceContrat;

// --- Stored records. Enumerations are stored as one byte.

struct TypeNetClasse {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Nom;
  uint32_t IdentCalendrierPreferentiel = 0;
  uint8_t GenreNotation = 0;
  uint32_t IdentNiveau = 0;
  bool BulletinPersonnalise = false;
  bool RelevePersonnalise = false;
  uint32_t IdentExamenScolaire = 0;
  uint32_t IdentFiliere = 0;
  UString Infos;
  uint32_t Effectif = 0;
  uint32_t IdentDivisionGEP = 0;
  UString NomDivisionGEP;
  uint32_t IdentEtablissementBase = 0;
  TColor Couleur = 0;
  uint32_t IdentContraintes = 0;
  TypeDatesSaisieOrientations DatesSaisieOrientations{};
  TypePublierSaisieOrientations PublierSaisieOrientations{};
  bool PublierBrevet = false;
  TDateTime DatePublierBrevet;
  bool PublierCompetence = false;
  TDateTime DatePublierCompetence;
  uint32_t IdentMaquetteReleve = 0;
  UString SuffixePourGroupe;
};
TS_DECRIRE_RECORD(TypeNetClasse,
                  (Ident, OrigineCreation, Nom, IdentCalendrierPreferentiel, GenreNotation,
                   IdentNiveau, BulletinPersonnalise, RelevePersonnalise, IdentExamenScolaire,
                   IdentFiliere, Infos, Effectif, IdentDivisionGEP, NomDivisionGEP,
                   IdentEtablissementBase, Couleur, IdentContraintes, DatesSaisieOrientations,
                   PublierSaisieOrientations, PublierBrevet, DatePublierBrevet, PublierCompetence,
                   DatePublierCompetence, IdentMaquetteReleve, SuffixePourGroupe))

// Files below 24.0.0.0: the two main teachers after the level.
struct TypeNetClasseAvant2400 {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Nom;
  uint32_t IdentCalendrierPreferentiel = 0;
  uint8_t GenreNotation = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentProfPrincipal = 0;
  uint32_t IdentProfPrincipal2 = 0;
  bool BulletinPersonnalise = false;
  bool RelevePersonnalise = false;
  uint32_t IdentExamenScolaire = 0;
  uint32_t IdentFiliere = 0;
  UString Infos;
  uint32_t Effectif = 0;
  uint32_t IdentDivisionGEP = 0;
  UString NomDivisionGEP;
  uint32_t IdentEtablissementBase = 0;
  TColor Couleur = 0;
  uint32_t IdentContraintes = 0;
  TypeDatesSaisieOrientations DatesSaisieOrientations{};
  TypePublierSaisieOrientations PublierSaisieOrientations{};
  bool PublierBrevet = false;
  TDateTime DatePublierBrevet;
  bool PublierCompetence = false;
  TDateTime DatePublierCompetence;
  uint32_t IdentMaquetteReleve = 0;
  UString SuffixePourGroupe;
};
TS_DECRIRE_RECORD(TypeNetClasseAvant2400,
                  (Ident, OrigineCreation, Nom, IdentCalendrierPreferentiel, GenreNotation,
                   IdentNiveau, IdentProfPrincipal, IdentProfPrincipal2, BulletinPersonnalise,
                   RelevePersonnalise, IdentExamenScolaire, IdentFiliere, Infos, Effectif,
                   IdentDivisionGEP, NomDivisionGEP, IdentEtablissementBase, Couleur,
                   IdentContraintes, DatesSaisieOrientations, PublierSaisieOrientations,
                   PublierBrevet, DatePublierBrevet, PublierCompetence, DatePublierCompetence,
                   IdentMaquetteReleve, SuffixePourGroupe))

struct TypeNetContraintesClasse {
  uint32_t Ident = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension = 0;
};
TS_DECRIRE_RECORD(TypeNetContraintesClasse,
                  (Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                   MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                   JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
                   JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard,
                   JoursConcernesDemiPension))

struct TypeNetContrat {
  uint32_t Ident = 0;
  UString Code;
  UString CodeGestion;
  UString LabelCourt;
  UString LabelLong;
};
TS_DECRIRE_RECORD(TypeNetContrat, (Ident, Code, CodeGestion, LabelCourt, LabelLong))

struct TypeNetCorrespondance {
  uint32_t Ident = 0;
  uint32_t IdentQRV = 0;
  UString Libelle1KiV;
  UString Libelle2KiV;
  uint8_t Genre = 0;
};
TS_DECRIRE_RECORD(TypeNetCorrespondance, (Ident, IdentQRV, Libelle1KiV, Libelle2KiV, Genre))

struct TypeNetDiscipline {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentDisciplineGEP = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetDiscipline, (Ident, Nom, IdentDisciplineGEP, Libelle))

struct TypeNetDisciplineGEP {
  uint32_t Ident = 0;
  UString Nom;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetDisciplineGEP, (Ident, Nom, Libelle))

struct TypeNetDivisionGEP {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t Effectif = 0;
  bool Partie = false;
  uint32_t IdentProfPrincipal = 0;
  bool Traite = false;
  UString ANFF;
  uint32_t IdentEtablissementBase = 0;
  uint32_t IdentContrat = 0;
};
TS_DECRIRE_RECORD(TypeNetDivisionGEP, (Ident, Nom, Effectif, Partie, IdentProfPrincipal, Traite,
                                       ANFF, IdentEtablissementBase, IdentContrat))

// --- Classes.

// The main teachers of one class of an older file, handed over by the read
// conversion and turned into class / main-teacher relations once the class
// is created. A failing creation ends the walk with the action's error.
class TActionPLACreationRelationClassePP : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  void Init() override;
  // Appends both Idents (zeros included) and activates the action.
  void SetInfos(uint32_t AIdentNumeroPP1, uint32_t AIdentNumeroPP2);
  void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
  const std::vector<uint32_t>& IdentsNumerosPP() const { return FIdentsNumerosPP; }

 private:
  std::vector<uint32_t> FIdentsNumerosPP;
};

class TNetClasse : public TNetXiScoType<TypeClasse, TypeNetClasse> {
 public:
  TS_CLASSE(TNetClasse, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  void ApresConversionDepuisNet(const TypeNetClasse& AStocke, TypeClasse& AMemoire,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  void ApresConversionVersNet(const TypeClasse& AMemoire, TypeNetClasse& AStocke,
                              IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

class TNetClasseAvant2400 : public TNetXiScoTypeAncien<TypeClasse, TypeNetClasseAvant2400> {
 public:
  TS_CLASSE(TNetClasseAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // Set by the instanciator with the action it adds (owned by the form).
  void SetActionProfsPrincipaux(TActionPLACreationRelationClassePP* AAction) { FAction = AAction; }
  // A class other than the empty class and without level gets one.
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  void ApresConversionDepuisNet(const TypeNetClasseAvant2400& AStocke, TypeClasse& AMemoire,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;

 private:
  TActionPLACreationRelationClassePP* FAction = nullptr;
};

// The declared references of the class and course layouts (the class's
// level and report template are translated apart: their requirement
// depends on the article).
void ReferencesStockeesClasse(std::vector<TReferenceStockee>& ARefs);

// --- Declarations.

const TDeclarationTableStockee& DeclarationClasse();
const TDeclarationTableStockee& DeclarationContraintesClasse();
const TDeclarationTableStockee& DeclarationContrat();
const TDeclarationTableStockee& DeclarationCorrespondance();
const TDeclarationTableStockee& DeclarationDiscipline();
const TDeclarationTableStockee& DeclarationDisciplineGEP();
const TDeclarationTableStockee& DeclarationDivisionGEP();

IPtr<IServiceContrat> GetServiceContrat(const TBaseXi* ABase);

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsClassesDisciplines(TListeDeclarationsTables& AListe);

}  // namespace tessaron
