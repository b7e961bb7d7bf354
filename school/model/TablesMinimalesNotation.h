// The grading, competence, report and class-council tables that the school
// base holds before their own units exist: each its least table, declared in
// the order of the base. A table holds the fields that the base's other
// units read, and the references through which the base's purge keeps the
// lesson contents and homework that a row names.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/TableSco.h"
#include "school/model/Type_GenreEnseignement.h"

namespace tessaron {

class TParametresAnnee;
class TParametresGrille;

// The kind of a workbook element: the table of its number (the base's genre
// map gives TXiContenuDeCours and TXiTravailAFaire).
enum TypeGenreElementCDT : uint8_t { tGECDT_ContenuDeCours, tGECDT_TravailAFaire };
TS_DECRIRE_ENUM(TypeGenreElementCDT, tGECDT_ContenuDeCours, tGECDT_TravailAFaire)

enum TypeOrigineCreationExamenScolaire : uint8_t {
  OCES_Utilisateur,
  OCES_Pre_SerieGenerale,
  OCES_Pre_SerieGeneraleOptionFacultative,
  OCES_Pre_SerieProfessionnelle,
  OCES_Pre_SerieProfessionnelleOptionAgricole
};
TS_DECRIRE_ENUM(TypeOrigineCreationExamenScolaire, OCES_Utilisateur, OCES_Pre_SerieGenerale,
                OCES_Pre_SerieGeneraleOptionFacultative, OCES_Pre_SerieProfessionnelle,
                OCES_Pre_SerieProfessionnelleOptionAgricole)

TS_TABLE_SCO_MINIMALE(AvisChefDEtablissement)
TS_TABLE_SCO_MINIMALE(CategorieCahierDeTexte)
TS_TABLE_SCO_MINIMALE(ContenuDeCours)
TS_TABLE_SCO_MINIMALE(EleveHistorique)

struct TypeBulletin {
  uint32_t Ident = 0;
  uint32_t NombreAppreciationsGenerales = 0;
  uint32_t NumeroEntete = 0;
};
TS_DECRIRE_RECORD(TypeBulletin, (Ident, NombreAppreciationsGenerales, NumeroEntete))
class TXiBulletin : public TXiSco<TypeBulletin> {
 public:
  TS_CLASSE(TXiBulletin, TXiSco<TypeBulletin>)
  TXiBulletin() = default;

 protected:
  ~TXiBulletin() override = default;
};

struct TypeExamenScolaire {
  uint32_t Ident = 0;
  TypeOrigineCreationExamenScolaire OrigineCreation = OCES_Utilisateur;
  UString Abreviation;
  UString LibelleCourt;
  UString LibelleLong;
  UString LibelleOption;
};
TS_DECRIRE_RECORD(TypeExamenScolaire,
                  (Ident, OrigineCreation, Abreviation, LibelleCourt, LibelleLong, LibelleOption))
class TXiExamenScolaire : public TXiSco<TypeExamenScolaire> {
 public:
  TS_CLASSE(TXiExamenScolaire, TXiSco<TypeExamenScolaire>)
  TXiExamenScolaire();
  // The predefined series of an origin; 0 when none, and for OCES_Utilisateur.
  uint32_t GetNumeroStd(TypeOrigineCreationExamenScolaire AOrigine);
  // Only the predefined series, each origin once.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeExamenScolaire& AEnregistrement) const;

 protected:
  ~TXiExamenScolaire() override = default;

 private:
  TIndexComparaison_* FIndexOrigineCreation;
};

TS_TABLE_SCO_MINIMALE(Mention)
TS_TABLE_SCO_MINIMALE(Nature)
TS_TABLE_SCO_MINIMALE(ClasseHistorique)
TS_TABLE_SCO_MINIMALE(NiveauDAcquisition)

struct TypePalier {
  uint32_t Ident = 0;
  UString Code;
};
TS_DECRIRE_RECORD(TypePalier, (Ident, Code))
class TXiPalier : public TXiSco<TypePalier> {
 public:
  TS_CLASSE(TXiPalier, TXiSco<TypePalier>)
  TXiPalier() = default;

 protected:
  ~TXiPalier() override = default;
};

struct TypePilierDeCompetence {
  uint32_t Ident = 0;
  UString Code;
};
TS_DECRIRE_RECORD(TypePilierDeCompetence, (Ident, Code))
class TXiPilierDeCompetence : public TXiSco<TypePilierDeCompetence> {
 public:
  TS_CLASSE(TXiPilierDeCompetence, TXiSco<TypePilierDeCompetence>)
  TXiPilierDeCompetence() = default;

 protected:
  ~TXiPilierDeCompetence() override = default;
};

struct TypeElementPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
};
TS_DECRIRE_RECORD(TypeElementPilierDeCompetence, (Ident, NumeroPilierDeCompetence, NumeroPalier))
class TXiElementPilierDeCompetence : public TXiSco<TypeElementPilierDeCompetence> {
 public:
  TS_CLASSE(TXiElementPilierDeCompetence, TXiSco<TypeElementPilierDeCompetence>)
  TXiElementPilierDeCompetence() = default;

 protected:
  ~TXiElementPilierDeCompetence() override = default;
};

struct TypeCompetence {
  uint32_t Ident = 0;
  UString IdCompetence;
  UString IdLPC;
};
TS_DECRIRE_RECORD(TypeCompetence, (Ident, IdCompetence, IdLPC))
class TXiCompetence : public TXiSco<TypeCompetence> {
 public:
  TS_CLASSE(TXiCompetence, TXiSco<TypeCompetence>)
  TXiCompetence();
  // The competence of that identifier; 0 when none.
  uint32_t ChercherParIdCompetence(UStringView AIdCompetence);

 protected:
  ~TXiCompetence() override = default;

 private:
  TIndexComparaison_* FIndexIdCompetence;
};

struct TypeEnseignementLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroFiliere = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
};
TS_DECRIRE_RECORD(TypeEnseignementLivretScolaire,
                  (Ident, NumeroFiliere, NumeroMetaMatiere, GenreEnseignement))
class TXiEnseignementLivretScolaire : public TXiSco<TypeEnseignementLivretScolaire> {
 public:
  TS_CLASSE(TXiEnseignementLivretScolaire, TXiSco<TypeEnseignementLivretScolaire>)
  TXiEnseignementLivretScolaire() = default;

 protected:
  ~TXiEnseignementLivretScolaire() override = default;
};

TS_TABLE_SCO_MINIMALE(ItemLivretScolaire)
TS_TABLE_SCO_MINIMALE(DetachementCDT)
TS_TABLE_SCO_MINIMALE(ProfesseurHistorique)
TS_TABLE_SCO_MINIMALE(Progression)
TS_TABLE_SCO_MINIMALE(DossierProgression)
TS_TABLE_SCO_MINIMALE(RelationDossierProgression)
TS_TABLE_SCO_MINIMALE(QCMEditeur)

struct TypeRelationExamenScolaireMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroMetaMatiere = 0;
};
TS_DECRIRE_RECORD(TypeRelationExamenScolaireMetaMatiere, (Ident, NumeroMetaMatiere))
class TXiRelationExamenScolaireMetaMatiere : public TXiSco<TypeRelationExamenScolaireMetaMatiere> {
 public:
  TS_CLASSE(TXiRelationExamenScolaireMetaMatiere, TXiSco<TypeRelationExamenScolaireMetaMatiere>)
  TXiRelationExamenScolaireMetaMatiere() = default;

 protected:
  ~TXiRelationExamenScolaireMetaMatiere() override = default;
};

TS_TABLE_SCO_MINIMALE(RelationItemNiveau)
TS_TABLE_SCO_MINIMALE(RelationNiveauMetaMatiere)
TS_TABLE_SCO_MINIMALE(RelationNiveauPeriodeNotation)

struct TypeRelationPalierPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  bool LectureSeule = false;
  bool AvecSousItems = false;
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypeRelationPalierPilierDeCompetence,
                  (Ident, NumeroPalier, NumeroPilierDeCompetence, LectureSeule, AvecSousItems,
                   DepuisXML))
class TXiRelationPalierPilierDeCompetence : public TXiSco<TypeRelationPalierPilierDeCompetence> {
 public:
  TS_CLASSE(TXiRelationPalierPilierDeCompetence, TXiSco<TypeRelationPalierPilierDeCompetence>)
  TXiRelationPalierPilierDeCompetence() = default;

 protected:
  ~TXiRelationPalierPilierDeCompetence() override = default;
};

TS_TABLE_SCO_MINIMALE(RelationSousItemNiveau)

struct TypeSessionConseil {
  uint32_t Ident = 0;
};
TS_DECRIRE_RECORD(TypeSessionConseil, (Ident))
class TXiSessionConseil : public TXiSco<TypeSessionConseil> {
 public:
  TS_CLASSE(TXiSessionConseil, TXiSco<TypeSessionConseil>)
  TXiSessionConseil(const TParametresAnnee* AParametresAnnee,
                    const TParametresGrille* AParametresGrille,
                    TXiClientServeur_* APeriodesNotation)
      : FParametresAnnee(AParametresAnnee),
        FParametresGrille(AParametresGrille),
        FPeriodesNotation(APeriodesNotation) {}
  const TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }
  const TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  TXiClientServeur_* PeriodesNotation() const { return FPeriodesNotation; }

 protected:
  ~TXiSessionConseil() override = default;

 private:
  const TParametresAnnee* FParametresAnnee;
  const TParametresGrille* FParametresGrille;
  TXiClientServeur_* FPeriodesNotation;
};

TS_TABLE_SCO_MINIMALE(HoraireSession)

struct TypeSousItem {
  uint32_t Ident = 0;
  uint32_t NumeroCompetence = 0;
  UString Libelle;
  UString Code;
  UString IdSousItem;
};
TS_DECRIRE_RECORD(TypeSousItem, (Ident, NumeroCompetence, Libelle, Code, IdSousItem))
class TXiSousItem : public TXiSco<TypeSousItem> {
 public:
  TS_CLASSE(TXiSousItem, TXiSco<TypeSousItem>)
  TXiSousItem();
  // The sub-item of that code; 0 when none, and for an empty code.
  uint32_t ChercherParCode(UStringView ACode);
  // Only the sub-items with a code, each code once.
  TypeModeIndexation FiltreIndexCode(const TypeSousItem& AEnregistrement) const;

 protected:
  ~TXiSousItem() override = default;

 private:
  TIndexComparaison_* FIndexCode;
};

TS_TABLE_SCO_MINIMALE(TravailAFaire)
TS_TABLE_SCO_MINIMALE(BasesProfesseurs)
TS_TABLE_SCO_MINIMALE(DocumentJoint)
TS_TABLE_SCO_MINIMALE(EvaluationHistorique)
TS_TABLE_SCO_MINIMALE(FamilleGenerique)
TS_TABLE_SCO_MINIMALE(AppreciationGenerique)
TS_TABLE_SCO_MINIMALE(IManuel)
TS_TABLE_SCO_MINIMALE(ModeleTravailAFaire)
TS_TABLE_SCO_MINIMALE(QCM)

struct TypeRelationDocumentJointTAF {
  uint32_t Ident = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
};
TS_DECRIRE_RECORD(TypeRelationDocumentJointTAF, (Ident, GenreElementCDT, NumeroElementCDT))
class TXiRelationDocumentJointTAF : public TXiSco<TypeRelationDocumentJointTAF> {
 public:
  TS_CLASSE(TXiRelationDocumentJointTAF, TXiSco<TypeRelationDocumentJointTAF>)
  // The element is checked by its kind (the genre map); both tables are kept.
  TXiRelationDocumentJointTAF(TXiClientServeur_* AContenusDeCours,
                              TXiClientServeur_* ATravauxAFaire)
      : FContenusDeCours(AContenusDeCours), FTravauxAFaire(ATravauxAFaire) {}
  void DeclarerReferencements() override;
  TXiClientServeur_* ContenusDeCours() const { return FContenusDeCours; }
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

 protected:
  ~TXiRelationDocumentJointTAF() override = default;

 private:
  TXiClientServeur_* FContenusDeCours;
  TXiClientServeur_* FTravauxAFaire;
};

struct TypeRelationDossierProgressionElement {
  uint32_t Ident = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
};
TS_DECRIRE_RECORD(TypeRelationDossierProgressionElement, (Ident, GenreElementCDT, NumeroElementCDT))
class TXiRelationDossierProgressionElement : public TXiSco<TypeRelationDossierProgressionElement> {
 public:
  TS_CLASSE(TXiRelationDossierProgressionElement, TXiSco<TypeRelationDossierProgressionElement>)
  // The element is checked by its kind (the genre map); both tables are kept.
  TXiRelationDossierProgressionElement(TXiClientServeur_* AContenusDeCours,
                                       TXiClientServeur_* ATravauxAFaire)
      : FContenusDeCours(AContenusDeCours), FTravauxAFaire(ATravauxAFaire) {}
  void DeclarerReferencements() override;
  TXiClientServeur_* ContenusDeCours() const { return FContenusDeCours; }
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

 protected:
  ~TXiRelationDossierProgressionElement() override = default;

 private:
  TXiClientServeur_* FContenusDeCours;
  TXiClientServeur_* FTravauxAFaire;
};

TS_TABLE_SCO_MINIMALE(RelationProfMetaMatiere)
TS_TABLE_SCO_MINIMALE(RelationProgressionProfesseur)
TS_TABLE_SCO_MINIMALE(Simulation)
TS_TABLE_SCO_MINIMALE(EvaluationLivretScolaire)
TS_TABLE_SCO_MINIMALE(Historique)
TS_TABLE_SCO_MINIMALE(IndisponibiliteParticipantConseil)
TS_TABLE_SCO_MINIMALE(InfosLivretScolaireEleve)
TS_TABLE_SCO_MINIMALE(JeuCoefficient)
TS_TABLE_SCO_MINIMALE(CoefficientGeneral)
TS_TABLE_SCO_MINIMALE(NoteExamen)
TS_TABLE_SCO_MINIMALE(RelationClassePilierDeCompetence)
TS_TABLE_SCO_MINIMALE(RelationClasseSimulation)
TS_TABLE_SCO_MINIMALE(RelationEleveJeuCoefficient)
TS_TABLE_SCO_MINIMALE(RelationDetachementCDTRessource)
TS_TABLE_SCO_MINIMALE(RelationIManuelProprietaire)
TS_TABLE_SCO_MINIMALE(RelationIManuelRessource)
TS_TABLE_SCO_MINIMALE(RelationItemNiveauPersonnel)
TS_TABLE_SCO_MINIMALE(RelationItemNiveauProfesseur)
TS_TABLE_SCO_MINIMALE(RelationMatiereEleve)
TS_TABLE_SCO_MINIMALE(CahierDeTexte)
TS_TABLE_SCO_MINIMALE(ConseilDeClasse)
TS_TABLE_SCO_MINIMALE(ConvocationConseil)
TS_TABLE_SCO_MINIMALE(CoursGenantSession)
TS_TABLE_SCO_MINIMALE(IndisponibiliteConseil)

struct TypeRelationCahierDeTexteElement {
  uint32_t Ident = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
};
TS_DECRIRE_RECORD(TypeRelationCahierDeTexteElement, (Ident, GenreElementCDT, NumeroElementCDT))
class TXiRelationCahierDeTexteElement : public TXiSco<TypeRelationCahierDeTexteElement> {
 public:
  TS_CLASSE(TXiRelationCahierDeTexteElement, TXiSco<TypeRelationCahierDeTexteElement>)
  // The element is checked by its kind (the genre map); both tables are kept.
  TXiRelationCahierDeTexteElement(TXiClientServeur_* AContenusDeCours,
                                  TXiClientServeur_* ATravauxAFaire)
      : FContenusDeCours(AContenusDeCours), FTravauxAFaire(ATravauxAFaire) {}
  void DeclarerReferencements() override;
  TXiClientServeur_* ContenusDeCours() const { return FContenusDeCours; }
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

 protected:
  ~TXiRelationCahierDeTexteElement() override = default;

 private:
  TXiClientServeur_* FContenusDeCours;
  TXiClientServeur_* FTravauxAFaire;
};

TS_TABLE_SCO_MINIMALE(RelationConseilCoursMaintenu)
TS_TABLE_SCO_MINIMALE(RelationPeriodeNotationEleve)
TS_TABLE_SCO_MINIMALE(RelationSousItemNiveauPersonnel)
TS_TABLE_SCO_MINIMALE(RelationSousItemNiveauProfesseur)

struct TypeRelationTravailAFaireEleve {
  uint32_t Ident = 0;
  uint32_t NumeroTravailAFaire = 0;
};
TS_DECRIRE_RECORD(TypeRelationTravailAFaireEleve, (Ident, NumeroTravailAFaire))
class TXiRelationTravailAFaireEleve : public TXiSco<TypeRelationTravailAFaireEleve> {
 public:
  TS_CLASSE(TXiRelationTravailAFaireEleve, TXiSco<TypeRelationTravailAFaireEleve>)
  explicit TXiRelationTravailAFaireEleve(TXiClientServeur_* ATravauxAFaire)
      : FTravauxAFaire(ATravauxAFaire) {}
  void DeclarerReferencements() override;
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

 protected:
  ~TXiRelationTravailAFaireEleve() override = default;

 private:
  TXiClientServeur_* FTravauxAFaire;
};

TS_TABLE_SCO_MINIMALE(Appreciation)
TS_TABLE_SCO_MINIMALE(AppreciationAnnuelle)

struct TypeCorrespondanceLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroService = 0;
};
TS_DECRIRE_RECORD(TypeCorrespondanceLivretScolaire, (Ident, NumeroService))
class TXiCorrespondanceLivretScolaire : public TXiSco<TypeCorrespondanceLivretScolaire> {
 public:
  TS_CLASSE(TXiCorrespondanceLivretScolaire, TXiSco<TypeCorrespondanceLivretScolaire>)
  TXiCorrespondanceLivretScolaire() = default;

 protected:
  ~TXiCorrespondanceLivretScolaire() override = default;
};

TS_TABLE_SCO_MINIMALE(Devoir)
TS_TABLE_SCO_MINIMALE(Evaluation)
TS_TABLE_SCO_MINIMALE(ExecutionQCM)
TS_TABLE_SCO_MINIMALE(RelationDevoirService)
TS_TABLE_SCO_MINIMALE(NoteDEleve)
TS_TABLE_SCO_MINIMALE(MasqueNote)

struct TypeRelationElevePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroService = 0;
};
TS_DECRIRE_RECORD(TypeRelationElevePilierDeCompetence,
                  (Ident, NumeroEleve, NumeroPilierDeCompetence, NumeroPalier, NumeroService))
class TXiRelationElevePilierDeCompetence : public TXiSco<TypeRelationElevePilierDeCompetence> {
 public:
  TS_CLASSE(TXiRelationElevePilierDeCompetence, TXiSco<TypeRelationElevePilierDeCompetence>)
  TXiRelationElevePilierDeCompetence() = default;

 protected:
  ~TXiRelationElevePilierDeCompetence() override = default;
};

struct TypeInfosBrevetEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPalier = 0;
};
TS_DECRIRE_RECORD(TypeInfosBrevetEleve, (Ident, NumeroEleve, NumeroPalier))
class TXiInfosBrevetEleve : public TXiSco<TypeInfosBrevetEleve> {
 public:
  TS_CLASSE(TXiInfosBrevetEleve, TXiSco<TypeInfosBrevetEleve>)
  TXiInfosBrevetEleve() = default;

 protected:
  ~TXiInfosBrevetEleve() override = default;
};

TS_TABLE_SCO_MINIMALE(RelationEleveCompetence)
TS_TABLE_SCO_MINIMALE(RelationEleveElementPilier)
TS_TABLE_SCO_MINIMALE(RelationEleveSousItem)
TS_TABLE_SCO_MINIMALE(RelationEvaluationSousItem)
TS_TABLE_SCO_MINIMALE(RelationEvaluationEleve)
TS_TABLE_SCO_MINIMALE(RelationExecutionQCMRepondant)
TS_TABLE_SCO_MINIMALE(RelationMetaMatiereEleve)

struct TypeRelationPeriodeNotationService {
  uint32_t Ident = 0;
  uint16_t CoefficientNoteHaute = 0;
  uint16_t CoefficientNoteBasse = 0;
};
TS_DECRIRE_RECORD(TypeRelationPeriodeNotationService,
                  (Ident, CoefficientNoteHaute, CoefficientNoteBasse))
class TXiRelationPeriodeNotationService : public TXiSco<TypeRelationPeriodeNotationService> {
 public:
  TS_CLASSE(TXiRelationPeriodeNotationService, TXiSco<TypeRelationPeriodeNotationService>)
  TXiRelationPeriodeNotationService() = default;

 protected:
  ~TXiRelationPeriodeNotationService() override = default;
};

TS_TABLE_SCO_MINIMALE(ECTSEleve)
TS_TABLE_SCO_MINIMALE(RelationEleveService)
TS_TABLE_SCO_MINIMALE(VisaCahierDeTexte)

}  // namespace tessaron
