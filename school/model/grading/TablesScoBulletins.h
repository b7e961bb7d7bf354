// The report-card tables: report layouts, the head's opinions, mentions,
// generic appreciations and their families, and the pupils' appreciations.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/serialisation/InfoTypeLong.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"

namespace tessaron {

enum TypeOrigineCreationAvisChefDEtablissement : uint8_t {
  OCACDE_NonRempli,
  OCACDE_TresFavorable,
  OCACDE_Favorable,
  OCACDE_AssezFavorable,
  OCACDE_DoitFaireSesPreuves,
  OCACDE_CasSoumisAuJury,
  OCACDE_Defavorable
};
TS_DECRIRE_ENUM(TypeOrigineCreationAvisChefDEtablissement, OCACDE_NonRempli, OCACDE_TresFavorable,
                OCACDE_Favorable, OCACDE_AssezFavorable, OCACDE_DoitFaireSesPreuves,
                OCACDE_CasSoumisAuJury, OCACDE_Defavorable)

enum TypeOrigineCreationBulletin : uint8_t { OCB_Utilisateur, OCB_Pre_Standard };
TS_DECRIRE_ENUM(TypeOrigineCreationBulletin, OCB_Utilisateur, OCB_Pre_Standard)
enum class TypeModeCalculEvolution : uint8_t { ASaisir, ComparaisonEleve, ComparaisonClasse };
TS_DECRIRE_ENUM(TypeModeCalculEvolution, ASaisir, ComparaisonEleve, ComparaisonClasse)
// The blocks of a report card's foot, which index its aesthetic settings.
enum TypeBlocsPiedDeBulletin : uint8_t {
  BPB_VieScolaire,
  BPB_Orientation,
  BPB_Certificat,
  BPB_Competence,
  BPB_AppreciationCDC,
  BPB_Commentaire,
  BPB_Stages,
  BPB_Signataire,
  BPB_BulletinDeClasse
};
TS_DECRIRE_ENUM(TypeBlocsPiedDeBulletin, BPB_VieScolaire, BPB_Orientation, BPB_Certificat,
                BPB_Competence, BPB_AppreciationCDC, BPB_Commentaire, BPB_Stages, BPB_Signataire,
                BPB_BulletinDeClasse)

enum class TypeGenreFamilleGenerique : uint8_t {
  Comportement,
  Progression,
  Conseil,
  Assiduite,
  Autonomie,
  Globale,
  Demande,
  Avis,
  Decision,
  CPE,
  FG_Annuelle
};
TS_DECRIRE_ENUM(TypeGenreFamilleGenerique, Comportement, Progression, Conseil, Assiduite, Autonomie,
                Globale, Demande, Avis, Decision, CPE, FG_Annuelle)

struct TypeAvisChefDEtablissement {
  uint32_t Ident = 0;
  TypeOrigineCreationAvisChefDEtablissement OrigineCreation = OCACDE_NonRempli;
  UString Libelle;
  int32_t Ordre = 0;
  bool Actif = false;
};
TS_DECRIRE_RECORD(TypeAvisChefDEtablissement, (Ident, OrigineCreation, Libelle, Ordre, Actif))
// The head teacher's opinions: a unique text, an order, the six predefined
// opinions unique in the index of origins (a user's opinion left out). The
// opinions the initial-rows step found or made are protected (neither
// modified nor deleted).
class TXiAvisChefDEtablissement : public TXiScoDefauts<TypeAvisChefDEtablissement> {
 public:
  TS_CLASSE(TXiAvisChefDEtablissement, TXiSco<TypeAvisChefDEtablissement>)
  TXiAvisChefDEtablissement();

  TypeModeIndexation FiltreIndexOrigineCreation(const TypeAvisChefDEtablissement& AAvis) const;
  // The opinion of that text; 0 when none.
  uint32_t ChercherParLibelle(UStringView ALibelle);
  // A number that is no article is ignored.
  void ProtegerAvis(uint32_t ANumero) { AjouterDefaut(ANumero); }

 protected:
  ~TXiAvisChefDEtablissement() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
};

// The sub-records of a report-card layout (stored as they are).
struct TypeEvolutionEleve {
  bool Affiche = false;
  TypeModeCalculEvolution GenreEvolution = TypeModeCalculEvolution::ASaisir;
  uint32_t Tolerance = 0;
};
TS_DECRIRE_RECORD(TypeEvolutionEleve, (Affiche, GenreEvolution, Tolerance))
struct TypeIntituleBulletin {
  UString IntituleBulletin;
  bool Affiche = false;
};
TS_DECRIRE_RECORD(TypeIntituleBulletin, (IntituleBulletin, Affiche))
// The teachers' appraisal columns, numbered 1 to 3 (column i at index i - 1).
using TypeIndiceAppreciation = uint8_t;
inline constexpr TypeIndiceAppreciation KPremiereAppreciation = 1;
inline constexpr TypeIndiceAppreciation KDerniereAppreciation = 3;
using TypeTableauAppreciationsProfesseurs = std::array<TypeIntituleBulletin, 3>;
// The general appraisals of a card's foot; they also key the general
// appraisals of the appraisal tables.
enum TypeAppreciationGenerale : uint8_t {
  AG_Assiduite,
  AG_Autonomie,
  AG_Globale,
  AG_Commentaire1,
  AG_Commentaire2,
  AG_Commentaire3,
  AG_CPE,
  AG_Mention
};
TS_DECRIRE_ENUM(TypeAppreciationGenerale, AG_Assiduite, AG_Autonomie, AG_Globale, AG_Commentaire1,
                AG_Commentaire2, AG_Commentaire3, AG_CPE, AG_Mention)
// Indexed by TypeAppreciationGenerale.
using TypeTableauAppreciationsGenerales = std::array<TypeIntituleBulletin, 8>;
struct TypeParamPunitionsBulletin {
  bool AfficherTotal = false;
  bool AfficherDetail = false;
};
TS_DECRIRE_RECORD(TypeParamPunitionsBulletin, (AfficherTotal, AfficherDetail))
using TypeParamSanctionsBulletin = TypeParamPunitionsBulletin;
using TypeTableauVisibiliteOrientation = std::array<bool, 7>;
using TypeTableauCompetenceBulletin = std::array<bool, 8>;
struct TypeAffichageCompetence {
  TypeTableauCompetenceBulletin AfficherPilier{};
  bool AfficherCompetenceAcquise = false;
  bool AfficherResultat = false;
};
TS_DECRIRE_RECORD(TypeAffichageCompetence,
                  (AfficherPilier, AfficherCompetenceAcquise, AfficherResultat))
struct TypeAffichageAbsencePourBulletinClasse {
  bool AfficherAbsences = false;
  bool PreciserAbsencesInjustifiees = false;
  bool AfficherUniquementInjustifiees = false;
  bool AfficherRetards = false;
  bool AfficherPunitions = false;
  bool AfficherSanctions = false;
};
TS_DECRIRE_RECORD(TypeAffichageAbsencePourBulletinClasse,
                  (AfficherAbsences, PreciserAbsencesInjustifiees, AfficherUniquementInjustifiees,
                   AfficherRetards, AfficherPunitions, AfficherSanctions))
struct TypeEsthetiqueBulletin {
  bool AvecCadre = false;
  TColor CouleurFond = 0;
};
TS_DECRIRE_RECORD(TypeEsthetiqueBulletin, (AvecCadre, CouleurFond))
// Indexed by TypeBlocsPiedDeBulletin.
using TypeParamEsthetiqueBulletin = std::array<TypeEsthetiqueBulletin, 9>;

struct TypeBulletin {
  uint32_t Ident = 0;
  uint32_t NombreAppreciationsGenerales = 0;
  uint32_t NumeroEntete = 0;
  TypeOrigineCreationBulletin OrigineCreation = OCB_Utilisateur;
  UString Nom;
  UString Titre;
  bool AfficherEnTete = false;
  UString NomEntete;
  bool AfficherNaissance = false;
  bool Afficher2ndPrenom = false;
  bool AfficherNoNational = false;
  bool AfficherPhotoEleve = false;
  bool AfficherRegime = false;
  bool AfficherRedoublant = false;
  bool AfficherEtabPrecedent = false;
  bool AfficherVilleEtabPrecedent = false;
  bool AfficherEffectif = false;
  bool AfficherMEF = false;
  bool AfficherProfPrincipal = false;
  bool AfficherDateConseil = false;
  TypeAffichageDestinataire AfficherDestinataire = AD_NePasAfficher;
  bool DestinataireNomPlusPrenom = false;
  bool DestinataireFormatEnveloppe = false;
  bool AfficherDateDuJour = false;
  bool AfficherMention = false;
  UString TexteMention;
  bool AjoutMentionNoDePage = false;
  bool AfficherVolumeHoraire = false;
  bool AfficherCoefficient = false;
  bool AfficherNombreDevoirs = false;
  bool AfficherMoyenneEleve = false;
  bool GriserLaColonne = false;
  bool AfficherMoyenneEleveEnGras = false;
  bool AfficherNbPointsEleve = false;
  bool AfficherMoyenneClasse = false;
  bool AfficherMoyenneInfSup = false;
  bool AfficherRappelMoyenne = false;
  bool AfficherMoyenneAnnuelle = false;
  bool AfficherClassementEleve = false;
  TypeEvolutionEleve EvolutionEleve;
  bool AfficherMoyenneGenerale = false;
  TypeTableauAppreciationsProfesseurs Appreciations{};
  uint32_t NombreAppreciations = 0;
  bool AfficherMoyenneSupInf_Classe = false;
  bool AfficherRepartitionMoyenne_Classe = false;
  bool AfficherAbsences_Pied = false;
  bool AfficherCadreAdresse = false;
  bool AfficherAbsencesInjustifiees_Pied = false;
  bool AfficherRetards_Pied = false;
  bool AfficherHCoursManquees_Pied = false;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TypeTableauVisibiliteOrientation OrientationVisible{};
  TypeTableauAppreciationsGenerales AppreciationsGenerales{};
  TypeIntituleBulletin ASSR;
  TypeIntituleBulletin B2I;
  TypeIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  bool AfficherItemsValides = false;
  bool AfficherEvaluations = false;
  bool AfficherResponsable = false;
  UString NomSignataire;
  bool AfficherSignature = false;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  bool OrientationPortrait = false;
  TypeParamEsthetiqueBulletin EsthetiqueBulletin{};
  bool AfficherECTS = false;
  bool AfficherOrientationComplete = false;
  bool AfficherNombreAbsenceInternat = false;
  bool AfficherNombreAbsenceDemiPension = false;
  bool AfficherCachetEtablissement = false;
  bool AfficherNomCoSignataire = false;
  UString NomCoSignataire;
  bool AfficherCoSignature = false;
  TypeIntituleBulletin AppreciationProfPrincipal;
  bool AfficherInfosGeneralesStages = false;
  bool AfficherEntrepriseStage = false;
  bool AfficherAppreciationsProfReferents = false;
  bool AfficherAppreciationsMDS = false;
};
TS_DECRIRE_RECORD_LONG(
    TypeBulletin,
    (Ident, NombreAppreciationsGenerales, NumeroEntete, OrigineCreation, Nom, Titre, AfficherEnTete,
     NomEntete, AfficherNaissance, Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve,
     AfficherRegime, AfficherRedoublant, AfficherEtabPrecedent, AfficherVilleEtabPrecedent,
     AfficherEffectif, AfficherMEF, AfficherProfPrincipal, AfficherDateConseil,
     AfficherDestinataire, DestinataireNomPlusPrenom, DestinataireFormatEnveloppe,
     AfficherDateDuJour, AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherVolumeHoraire,
     AfficherCoefficient, AfficherNombreDevoirs, AfficherMoyenneEleve, GriserLaColonne,
     AfficherMoyenneEleveEnGras, AfficherNbPointsEleve, AfficherMoyenneClasse,
     AfficherMoyenneInfSup, AfficherRappelMoyenne, AfficherMoyenneAnnuelle, AfficherClassementEleve,
     EvolutionEleve, AfficherMoyenneGenerale, Appreciations),
    (NombreAppreciations, AfficherMoyenneSupInf_Classe, AfficherRepartitionMoyenne_Classe,
     AfficherAbsences_Pied, AfficherCadreAdresse, AfficherAbsencesInjustifiees_Pied,
     AfficherRetards_Pied, AfficherHCoursManquees_Pied, ParamAffPunitions, ParamAffSanctions,
     OrientationVisible, AppreciationsGenerales, ASSR, B2I, AFPS, AffichageCompetence,
     AfficherItemsValides, AfficherEvaluations, AfficherResponsable, NomSignataire,
     AfficherSignature, AffichageAbsenceBulletinClasse, OrientationPortrait, EsthetiqueBulletin,
     AfficherECTS, AfficherOrientationComplete, AfficherNombreAbsenceInternat,
     AfficherNombreAbsenceDemiPension, AfficherCachetEtablissement, AfficherNomCoSignataire,
     NomCoSignataire, AfficherCoSignature, AppreciationProfPrincipal, AfficherInfosGeneralesStages,
     AfficherEntrepriseStage, AfficherAppreciationsProfReferents, AfficherAppreciationsMDS))
// The report-card layouts: a unique name (several unnamed layouts of older
// files may stand), the predefined layout unique in the index of origins,
// the letter head printed (required). A new layout takes the defaults the
// resource texts give and the header table's default header. The layouts
// the initial-rows step found or made are protected (neither renamed nor
// deleted); the predefined layout's number is designated.
class TXiBulletin : public TXiScoDefauts<TypeBulletin> {
 public:
  TS_CLASSE(TXiBulletin, TXiSco<TypeBulletin>)
  // The header table is the reference's target and gives the default
  // header (none: neither).
  explicit TXiBulletin(TXiEntete* AEntetes = nullptr);
  void DeclarerReferencements() override;
  void ValeursParDefaut(TypeBulletin& AEnregistrement) override;

  static bool EstPredefini(const TypeBulletin& AEnregistrement) {
    return AEnregistrement.OrigineCreation == OCB_Pre_Standard;
  }
  // The name is "Standard" ignoring case (the user locale's comparison);
  // blanks around it make another name.
  static bool EstNomStandard(UStringView ANom);
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeBulletin& AEnregistrement) const;
  TypeModeIndexation FiltreIndexNom(const TypeBulletin& AEnregistrement) const;

  // The layout of that name; 0 when none.
  uint32_t ChercherParNom(UStringView ANom);
  // No layout shows the ECTS credits.
  bool AucunBulletinAvecECTS() const;
  void ProtegerBulletin(uint32_t ANumero) { AjouterDefaut(ANumero); }
  uint32_t NumeroBulletinStandard() const { return NumeroDesigne(0); }
  void SetNumeroBulletinStandard(uint32_t ANumero) { DesignerNumero(0, ANumero); }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigine; }
  TIndexComparaison_* IndexEntete() const { return FIndexEntete; }

 protected:
  ~TXiBulletin() override = default;

 private:
  TXiEntete* FEntetes;
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexOrigine;
  TIndexComparaison_* FIndexEntete;
};

enum TypeOrigineCreationMention : uint8_t {
  OCMent_Utilisateur,
  OCMent_Expl_Felicitations,
  OCMent_Expl_Encouragements,
  OCMent_Expl_AvertissementDeTravail,
  OCMent_Expl_AvertissementDeConduite
};
TS_DECRIRE_ENUM(TypeOrigineCreationMention, OCMent_Utilisateur, OCMent_Expl_Felicitations,
                OCMent_Expl_Encouragements, OCMent_Expl_AvertissementDeTravail,
                OCMent_Expl_AvertissementDeConduite)
struct TypeMention {
  uint32_t Ident = 0;
  UString Libelle;  // unique
  TypeOrigineCreationMention OrigineCreation = OCMent_Utilisateur;
};
TS_DECRIRE_RECORD(TypeMention, (Ident, Libelle, OrigineCreation))
// Wordings are unique, as is each of the four predefined mentions; user
// mentions are unlimited. Every mention may be modified and deleted.
class TXiMention : public TXiSco<TypeMention> {
 public:
  TS_CLASSE(TXiMention, TXiSco<TypeMention>)
  TXiMention()
      : FIndexLibelle(CreerIndex(true, {u"Libelle"})),
        FIndexOrigineCreation(
            CreerIndexDeclare({u"OrigineCreation"}, &TXiMention::FiltreIndexOrigineCreation)) {}

  TypeModeIndexation FiltreIndexOrigineCreation(const TypeMention& AMention) const {
    return AMention.OrigineCreation == OCMent_Utilisateur ? modeNonUnique : modeUnique;
  }
  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiMention() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

struct TypeFamilleGenerique {
  uint32_t Ident = 0;
  TypeGenreFamilleGenerique Genre = TypeGenreFamilleGenerique::Comportement;
  UString Libelle;
  uint32_t NumeroProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeFamilleGenerique, (Ident, Genre, Libelle, NumeroProfesseur))
// The families of ready-made appraisals: one of a kind and name shared
// (teacher 0) and one per teacher.
class TXiFamilleGenerique : public TXiSco<TypeFamilleGenerique> {
 public:
  TS_CLASSE(TXiFamilleGenerique, TXiSco<TypeFamilleGenerique>)
  // The teachers are the reference's target (none: not checked).
  explicit TXiFamilleGenerique(TXiClientServeur_* AProfesseurs = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> FamillesDuProfesseur(uint32_t AProfesseur);

 protected:
  ~TXiFamilleGenerique() override = default;

 private:
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndexProfesseur;
};

struct TypeAppreciationGenerique {
  uint32_t Ident = 0;
  uint32_t NumeroFamilleGenerique = 0;
  UString Libelle;
  uint32_t NumeroProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeAppreciationGenerique,
                  (Ident, NumeroFamilleGenerique, Libelle, NumeroProfesseur))
// The ready-made appraisal texts of a family: unique per family, owner and
// text; the family required.
class TXiAppreciationGenerique : public TXiSco<TypeAppreciationGenerique> {
 public:
  TS_CLASSE(TXiAppreciationGenerique, TXiSco<TypeAppreciationGenerique>)
  explicit TXiAppreciationGenerique(TXiFamilleGenerique* AFamilles = nullptr,
                                    TXiClientServeur_* AProfesseurs = nullptr);
  void DeclarerReferencements() override;

  // A family's texts, shared first, then by teacher, each by text.
  std::vector<uint32_t> AppreciationsDeFamille(uint32_t AFamille);
  std::vector<uint32_t> AppreciationsDuProfesseur(uint32_t AProfesseur);

 protected:
  ~TXiAppreciationGenerique() override = default;

 private:
  TXiFamilleGenerique* FFamilles;
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndexFamille;
  TIndexComparaison_* FIndexProfesseur;
};

struct TypeAppreciation {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t Rang = 0;
  UString Intitule;
  uint16_t Evolution = 0;
};
TS_DECRIRE_RECORD(TypeAppreciation, (Ident, NumeroEleve, NumeroClasse, NumeroService,
                                     NumeroPeriodeNotation, Rang, Intitule, Evolution))
// The teachers' appraisals: one per pupil, class, grading service, period
// and rank (the appraisal column; rank 8 holds an evolution mark); the class
// required.
class TXiAppreciation : public TXiSco<TypeAppreciation> {
 public:
  TS_CLASSE(TXiAppreciation, TXiSco<TypeAppreciation>)
  // The references' targets (none: not checked); the services also give the
  // related services of TexteAppreciation.
  explicit TXiAppreciation(TXiClientServeur_* AClasses = nullptr,
                           TXiClientServeur_* AEleves = nullptr,
                           TXiClientServeur_* APeriodes = nullptr, TXiService* AServices = nullptr);
  void DeclarerReferencements() override;

  // The appraisal of that whole key; 0 when none.
  uint32_t ChercherAppreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService,
                                uint32_t APeriode, uint32_t ARang);
  // In the order of the index the value leads.
  std::vector<uint32_t> AppreciationsDeClasse(uint32_t AClasse);
  std::vector<uint32_t> AppreciationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> AppreciationsDePeriode(uint32_t APeriode);
  std::vector<uint32_t> AppreciationsDeService(uint32_t AService);
  std::vector<uint32_t> AppreciationsDeLEleveEtService(uint32_t AEleve, uint32_t AService);
  // The period's appraisals that are also of the service, sorted.
  TypeEnsembleCardinal AppreciationsDePeriodeEtService(uint32_t APeriode, uint32_t AService);
  // The appraisal's text (empty when none); with AAvecApparentes, for a
  // service in co-teaching or without a text of its own, followed by the
  // texts of its related services, each after one blank (recursively, a
  // service already walked left out).
  UString TexteAppreciation(uint32_t AService, uint32_t AEleve, uint32_t ARang, uint32_t AClasse,
                            uint32_t APeriode, bool AAvecApparentes);

 protected:
  ~TXiAppreciation() override = default;

 private:
  UString TexteAppreciationSans(uint32_t AService, uint32_t AEleve, uint32_t ARang,
                                uint32_t AClasse, uint32_t APeriode, bool AAvecApparentes,
                                TypeEnsembleCardinal& AVus);

  TXiClientServeur_* FClasses;
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FPeriodes;
  TXiService* FServices;
  TIndexComparaison_* FIndexCle;
  TIndexComparaison_* FIndexService;
  TIndexComparaison_* FIndexEleveService;
  TIndexComparaison_* FIndexPeriode;
  TIndexComparaison_* FIndexClasse;
};

struct TypeAppreciationAnnuelle {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroService = 0;
  bool Prioritaire = false;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeAppreciationAnnuelle, (Ident, NumeroEleve, NumeroMetaMatiere, NumeroNiveau,
                                             NumeroService, Prioritaire, Libelle))
// The yearly appraisals: one per pupil, level, subject group and grading
// service; the pupil and the level required.
class TXiAppreciationAnnuelle : public TXiSco<TypeAppreciationAnnuelle> {
 public:
  TS_CLASSE(TXiAppreciationAnnuelle, TXiSco<TypeAppreciationAnnuelle>)
  // The references' targets (none: not checked).
  explicit TXiAppreciationAnnuelle(TXiClientServeur_* AEleves = nullptr,
                                   TXiClientServeur_* AMetaMatieres = nullptr,
                                   TXiClientServeur_* ANiveaux = nullptr,
                                   TXiClientServeur_* AServices = nullptr);
  void DeclarerReferencements() override;

  // The record of that whole key; 0 when none.
  uint32_t ChercherAppreciationAnnuelle(uint32_t AEleve, uint32_t ANiveau, uint32_t AMetaMatiere,
                                        uint32_t AService);
  std::vector<uint32_t> AppreciationsAnnuellesDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> AppreciationsAnnuellesDeMetaMatiere(uint32_t AMetaMatiere);
  std::vector<uint32_t> AppreciationsAnnuellesDeNiveau(uint32_t ANiveau);
  std::vector<uint32_t> AppreciationsAnnuellesDeService(uint32_t AService);
  std::vector<uint32_t> AppreciationsAnnuellesDeLEleveEtService(uint32_t AEleve, uint32_t AService);
  // Empty when the number is no article.
  UString LibelleAppreciationAnnuelle(uint32_t ANumero) const;

 protected:
  ~TXiAppreciationAnnuelle() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FMetaMatieres;
  TXiClientServeur_* FNiveaux;
  TXiClientServeur_* FServices;
  TIndexComparaison_* FIndexCle;
  TIndexComparaison_* FIndexEleveNiveau;
  TIndexComparaison_* FIndexService;
  TIndexComparaison_* FIndexEleveService;
  TIndexComparaison_* FIndexMetaMatiere;
  TIndexComparaison_* FIndexNiveau;
};

}  // namespace tessaron
