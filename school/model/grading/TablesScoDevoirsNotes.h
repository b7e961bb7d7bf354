// The grading tables: assignments and evaluations, marks and their masks,
// coefficient sets, the services and subjects of pupils, the links of
// grading periods, and the simulations.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/Type_GenreEvaluation.h"
#include "valeurs/EnumeresModele.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TXiMatiere;

struct TypeRelationNiveauMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t Ordre = 0;
  bool EstAffiche = false;
};
TS_DECRIRE_RECORD(TypeRelationNiveauMetaMatiere,
                  (Ident, NumeroNiveau, NumeroMetaMatiere, Ordre, EstAffiche))
// The meta-subjects of a level: once per level, in their display order.
class TXiRelationNiveauMetaMatiere : public TXiSco<TypeRelationNiveauMetaMatiere> {
 public:
  TS_CLASSE(TXiRelationNiveauMetaMatiere, TXiSco<TypeRelationNiveauMetaMatiere>)
  // The references' targets (none: not checked).
  explicit TXiRelationNiveauMetaMatiere(TXiClientServeur_* AMetaMatieres = nullptr,
                                        TXiClientServeur_* ANiveaux = nullptr);
  void DeclarerReferencements() override;
  // Shown.
  void ValeursParDefaut(TypeRelationNiveauMetaMatiere& AEnregistrement) override;

  uint32_t ChercherRelation(uint32_t AMetaMatiere, uint32_t ANiveau);
  std::vector<uint32_t> ListerRelationsDeLaMetaMatiere(uint32_t AMetaMatiere);
  // By Ordre then Ident, shown or not.
  std::vector<uint32_t> ListerRelationsDuNiveau(uint32_t ANiveau);
  // The shown ones first, then by Ordre.
  TIndexComparaison_* IndexAffichage() const { return FIndex[1]; }

 protected:
  ~TXiRelationNiveauMetaMatiere() override = default;

 private:
  TXiClientServeur_* FMetaMatieres;
  TXiClientServeur_* FNiveaux;
  TIndexComparaison_* FIndex[3];
};

enum TypeOrigineCreationRelationNiveauperiodeNotation : uint8_t {
  OCRNPN_Utilisateur,
  OCRNPN_Expl_3iemeBrevetBlanc,
  OCRNPN_Expl_TerminaleBacBlanc
};
TS_DECRIRE_ENUM(TypeOrigineCreationRelationNiveauperiodeNotation, OCRNPN_Utilisateur,
                OCRNPN_Expl_3iemeBrevetBlanc, OCRNPN_Expl_TerminaleBacBlanc)
struct TypeRelationNiveauPeriodeNotation {
  uint32_t Ident = 0;
  TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreation = OCRNPN_Utilisateur;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
TS_DECRIRE_RECORD(TypeRelationNiveauPeriodeNotation,
                  (Ident, OrigineCreation, NumeroNiveau, NumeroPeriodeNotation))
class TXiRelationNiveauPeriodeNotation : public TXiSco<TypeRelationNiveauPeriodeNotation> {
 public:
  TS_CLASSE(TXiRelationNiveauPeriodeNotation, TXiSco<TypeRelationNiveauPeriodeNotation>)
  // The references' targets (none: not checked).
  explicit TXiRelationNiveauPeriodeNotation(TXiClientServeur_* ANiveaux = nullptr,
                                            TXiClientServeur_* APeriodes = nullptr);
  void DeclarerReferencements() override;
  // The two explanatory relations are unique, the users' left out.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeRelationNiveauPeriodeNotation& ARelation) const {
    return ARelation.OrigineCreation == OCRNPN_Utilisateur ? modeNonIndexe : modeUnique;
  }

  uint32_t ChercherRelation(uint32_t APeriode, uint32_t ANiveau);
  std::vector<uint32_t> ListerRelationsDuNiveau(uint32_t ANiveau);
  std::vector<uint32_t> ListerRelationsDeLaPeriode(uint32_t APeriode);

 protected:
  ~TXiRelationNiveauPeriodeNotation() override = default;

 private:
  TXiClientServeur_* FNiveaux;
  TXiClientServeur_* FPeriodes;
  TIndexComparaison_* FIndexPeriodeNiveau;
  TIndexComparaison_* FIndexNiveauPeriode;
};

struct TypeRelationProfMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t Moyennes = 0;
  uint32_t EcartsSup = 0;
  uint32_t EcartsInf = 0;
  uint32_t Coefficients = 0;
};
TS_DECRIRE_RECORD(TypeRelationProfMetaMatiere,
                  (Ident, NumeroProfesseur, NumeroMetaMatiere, NumeroNiveau, Moyennes, EcartsSup,
                   EcartsInf, Coefficients))
// A teacher's running sums of assessment statistics in a meta-subject and a
// level, once per triple.
class TXiRelationProfMetaMatiere : public TXiSco<TypeRelationProfMetaMatiere> {
 public:
  TS_CLASSE(TXiRelationProfMetaMatiere, TXiSco<TypeRelationProfMetaMatiere>)
  // The references' targets (none: not checked).
  explicit TXiRelationProfMetaMatiere(TXiClientServeur_* AMetaMatieres = nullptr,
                                      TXiClientServeur_* ANiveaux = nullptr,
                                      TXiClientServeur_* AProfesseurs = nullptr);
  void DeclarerReferencements() override;

  uint32_t ChercherRelation(uint32_t AMetaMatiere, uint32_t ANiveau, uint32_t AProfesseur);
  // By teacher, then level.
  std::vector<uint32_t> ListerRelationsDeLaMetaMatiere(uint32_t AMetaMatiere);
  // By teacher, then meta-subject.
  std::vector<uint32_t> ListerRelationsDuNiveau(uint32_t ANiveau);
  // By meta-subject.
  std::vector<uint32_t> ListerRelationsDuProfesseur(uint32_t AProfesseur);

 protected:
  ~TXiRelationProfMetaMatiere() override = default;

 private:
  TXiClientServeur_* FMetaMatieres;
  TXiClientServeur_* FNiveaux;
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndex[4];
};

struct TypeSimulation {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t NumeroProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeSimulation, (Ident, Libelle, NumeroProfesseur))
// Named once per owner; a simulation of the school has no teacher.
class TXiSimulation : public TXiSco<TypeSimulation> {
 public:
  TS_CLASSE(TXiSimulation, TXiSco<TypeSimulation>)
  // The references' targets (none: not checked).
  explicit TXiSimulation(TXiClientServeur_* AProfesseurs = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> SimulationsDuProfesseur(uint32_t AProfesseur);

 protected:
  ~TXiSimulation() override = default;

 private:
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndexProfesseurLibelle;
};

struct TypeJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPeriodeNotation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeJeuCoefficient, (Ident, NumeroClasse, NumeroPeriodeNotation, Libelle))
// Named once per class and period.
class TXiJeuCoefficient : public TXiSco<TypeJeuCoefficient> {
 public:
  TS_CLASSE(TXiJeuCoefficient, TXiSco<TypeJeuCoefficient>)
  // The references' targets (none: not checked); the periods also give the
  // reference period.
  explicit TXiJeuCoefficient(TXiClientServeur_* AClasses = nullptr,
                             TXiPeriodeNotation* APeriodes = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> JeuxDeLaClasse(uint32_t AClasse);
  std::vector<uint32_t> JeuxDeLaPeriode(uint32_t APeriode);
  uint32_t PeriodeDuJeu(uint32_t AJeu) const;
  // The class's sets of the reference period of APeriode (the first term
  // for 0 or a predefined period).
  std::vector<uint32_t> JeuxDeLaClassePourPeriode(uint32_t AClasse, uint32_t APeriode);

 protected:
  ~TXiJeuCoefficient() override = default;

 private:
  TXiClientServeur_* FClasses;
  TXiPeriodeNotation* FPeriodes;
  TIndexComparaison_* FIndexClasse;
  TIndexComparaison_* FIndexPeriode;
};

struct TypeCoefficientGeneral {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSimulation = 0;
  uint32_t NumeroJeuCoefficient = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint16_t Coefficient = 0;
};
TS_DECRIRE_RECORD(TypeCoefficientGeneral,
                  (Ident, NumeroMatiere, NumeroSimulation, NumeroJeuCoefficient, NumeroClasse,
                   NumeroPeriodeNotation, Coefficient))
// One coefficient per subject, simulation, set, class and period. A
// coefficient of 1 has no record: a look-up that finds none means 1.
class TXiCoefficientGeneral : public TXiSco<TypeCoefficientGeneral> {
 public:
  TS_CLASSE(TXiCoefficientGeneral, TXiSco<TypeCoefficientGeneral>)
  // The references' targets (none: not checked).
  explicit TXiCoefficientGeneral(TXiClientServeur_* AMatieres = nullptr,
                                 TXiClientServeur_* ASimulations = nullptr,
                                 TXiClientServeur_* AJeux = nullptr,
                                 TXiClientServeur_* AClasses = nullptr,
                                 TXiClientServeur_* APeriodes = nullptr);
  void DeclarerReferencements() override;
  // Coefficient 1 (0x0100).
  void ValeursParDefaut(TypeCoefficientGeneral& AEnregistrement) override;

  // The first of the subject in the simulation (second index); 0 when none.
  uint32_t ChercherCoefficientDeSimulation(uint32_t AMatiere, uint32_t ASimulation);
  // The whole key through the fourth index; 0 when none.
  uint32_t ChercherCoefficient(uint32_t AMatiere, uint32_t AClasse, uint32_t AJeu,
                               uint32_t ASimulation, uint32_t APeriode);
  std::vector<uint32_t> CoefficientsDeLaClasse(uint32_t AClasse);
  std::vector<uint32_t> CoefficientsDuJeu(uint32_t AJeu);
  std::vector<uint32_t> CoefficientsDeLaMatiere(uint32_t AMatiere);
  std::vector<uint32_t> CoefficientsDeLaSimulation(uint32_t ASimulation);
  std::vector<uint32_t> CoefficientsDeLaPeriode(uint32_t APeriode);

 protected:
  ~TXiCoefficientGeneral() override = default;

 private:
  TXiClientServeur_* FMatieres;
  TXiClientServeur_* FSimulations;
  TXiClientServeur_* FJeux;
  TXiClientServeur_* FClasses;
  TXiClientServeur_* FPeriodes;
  TIndexComparaison_* FIndex[7];
};

struct TypeRelationClasseSimulation {
  uint32_t Ident = 0;
  uint32_t NumeroSimulation = 0;
  uint32_t NumeroClasse = 0;
};
TS_DECRIRE_RECORD(TypeRelationClasseSimulation, (Ident, NumeroSimulation, NumeroClasse))
class TXiRelationClasseSimulation : public TXiSco<TypeRelationClasseSimulation> {
 public:
  TS_CLASSE(TXiRelationClasseSimulation, TXiSco<TypeRelationClasseSimulation>)
  // The references' targets (none: not checked).
  explicit TXiRelationClasseSimulation(TXiClientServeur_* ASimulations = nullptr,
                                       TXiClientServeur_* AClasses = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> RelationsDeLaClasse(uint32_t AClasse);
  std::vector<uint32_t> RelationsDeLaSimulation(uint32_t ASimulation);
  // The classes, in increasing number.
  std::vector<uint32_t> ClassesDeLaSimulation(uint32_t ASimulation);

 protected:
  ~TXiRelationClasseSimulation() override = default;

 private:
  TXiClientServeur_* FSimulations;
  TXiClientServeur_* FClasses;
  TIndexComparaison_* FIndexClasse;
  TIndexComparaison_* FIndexSimulation;
};

struct TypeRelationEleveJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroJeuCoefficient = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
TS_DECRIRE_RECORD(TypeRelationEleveJeuCoefficient,
                  (Ident, NumeroEleve, NumeroJeuCoefficient, NumeroPeriodeNotation))
// One coefficient set per pupil and period.
class TXiRelationEleveJeuCoefficient : public TXiSco<TypeRelationEleveJeuCoefficient> {
 public:
  TS_CLASSE(TXiRelationEleveJeuCoefficient, TXiSco<TypeRelationEleveJeuCoefficient>)
  // The references' targets (none: not checked).
  explicit TXiRelationEleveJeuCoefficient(TXiClientServeur_* AEleves = nullptr,
                                          TXiClientServeur_* AJeux = nullptr,
                                          TXiClientServeur_* APeriodes = nullptr);
  void DeclarerReferencements() override;

  uint32_t JeuDeLEleve(uint32_t AEleve, uint32_t APeriode);
  std::vector<uint32_t> JeuxDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ElevesDuJeu(uint32_t AJeu);
  std::vector<uint32_t> ElevesDeLaPeriode(uint32_t APeriode);

 protected:
  ~TXiRelationEleveJeuCoefficient() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FJeux;
  TXiClientServeur_* FPeriodes;
  TIndexComparaison_* FIndex[3];
};

struct TypeRelationMatiereEleve {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroEleve = 0;
  uint32_t Ordre = 0;
  TypeGenreAnnee GenreAnnee = IA_EnCours;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
};
TS_DECRIRE_RECORD(TypeRelationMatiereEleve,
                  (Ident, NumeroMatiere, NumeroEleve, Ordre, GenreAnnee, ModaliteDElection))
// The subjects a pupil follows, once a year each and one per rank; the
// empty subject is refused.
class TXiRelationMatiereEleve : public TXiSco<TypeRelationMatiereEleve> {
 public:
  TS_CLASSE(TXiRelationMatiereEleve, TXiSco<TypeRelationMatiereEleve>)
  // The references' targets (none: not checked).
  explicit TXiRelationMatiereEleve(TXiMatiere* AMatieres = nullptr,
                                   TXiClientServeur_* AEleves = nullptr);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  uint32_t ChercherRelation(TypeGenreAnnee AGenreAnnee, uint32_t AEleve, uint32_t AMatiere);
  // Both years.
  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsDeLaMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListerRelationsDeMatiere(uint32_t AMatiere) {
    return ListerRelationsDeLaMatiere(AMatiere);
  }
  // The pupil's relations of that year from rank AOrdre on, by rank.
  std::vector<uint32_t> ListerRelationsDeLEleveDepuisOrdre(uint32_t AEleve,
                                                           TypeGenreAnnee AGenreAnnee,
                                                           uint32_t AOrdre);
  // Their subjects, in the same order.
  std::vector<uint32_t> ListerMatieresDeLEleveDepuisOrdre(uint32_t AEleve,
                                                          TypeGenreAnnee AGenreAnnee,
                                                          uint32_t AOrdre);

 protected:
  ~TXiRelationMatiereEleve() override = default;

 private:
  TXiMatiere* FMatieres;
  TXiClientServeur_* FEleves;
  TIndexComparaison_* FIndex[5];
};

struct TypeRelationPeriodeNotationEleve {
  uint32_t Ident = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMention = 0;
  UString Commentaire;
};
TS_DECRIRE_RECORD(TypeRelationPeriodeNotationEleve,
                  (Ident, NumeroPeriodeNotation, NumeroEleve, NumeroMention, Commentaire))
// One mention and comment per pupil and period.
class TXiRelationPeriodeNotationEleve : public TXiSco<TypeRelationPeriodeNotationEleve> {
 public:
  TS_CLASSE(TXiRelationPeriodeNotationEleve, TXiSco<TypeRelationPeriodeNotationEleve>)
  // The references' targets (none: not checked).
  explicit TXiRelationPeriodeNotationEleve(TXiClientServeur_* AEleves = nullptr,
                                           TXiClientServeur_* AMentions = nullptr,
                                           TXiClientServeur_* APeriodes = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsDeLaMention(uint32_t AMention);
  std::vector<uint32_t> ListerRelationsDeLaPeriode(uint32_t APeriode);

 protected:
  ~TXiRelationPeriodeNotationEleve() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FMentions;
  TXiClientServeur_* FPeriodes;
  TIndexComparaison_* FIndex[3];
};

struct TypeDevoir {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  uint32_t NumeroService = 0;
  TDateTime DateDevoir = 0;
  uint16_t Coefficient = 0;
  UString NatureDevoir;
  uint16_t Moyenne = 0;
  uint16_t EcartSup = 0;
  uint16_t EcartInf = 0;
  bool Verrouille = false;
  bool Facultatif = false;
  bool Bonus = false;
  UString Commentaire;
  uint16_t Bareme = 0;
  bool RamenerSur20 = false;
  bool ModificationClient = false;
  TDateTime DateCreation = 0;
  TDateTime DatePublication = 0;
  TDateTime DateOrigine = 0;
  bool APSABrevet = false;
  uint32_t NumeroFichierExterneCorrige = 0;
  UString LibelleCorrige;
  bool EstExtraitListe = false;
  bool EstExtraitPeriode = false;
};
TS_DECRIRE_RECORD(TypeDevoir,
                  (Ident, IdentifiantGUID, NumeroService, DateDevoir, Coefficient, NatureDevoir,
                   Moyenne, EcartSup, EcartInf, Verrouille, Facultatif, Bonus, Commentaire, Bareme,
                   RamenerSur20, ModificationClient, DateCreation, DatePublication, DateOrigine,
                   APSABrevet, NumeroFichierExterneCorrige, LibelleCorrige, EstExtraitListe,
                   EstExtraitPeriode))
class TXiDevoir : public TXiSco<TypeDevoir> {
 public:
  TS_CLASSE(TXiDevoir, TXiSco<TypeDevoir>)
  // The references' targets (none: not checked); the services also give
  // the sub-services of ServiceADesDevoirs.
  explicit TXiDevoir(TXiClientServeur_* AFichiersExternes = nullptr,
                     TXiService* AServices = nullptr);
  void DeclarerReferencements() override;
  // A new GUID, no average yet, both extraction flags set.
  void ValeursParDefaut(TypeDevoir& AEnregistrement) override;

  TIndexComparaison_* IndexServiceDate() const { return FIndexServiceDate; }
  TIndexComparaison_* IndexDate() const { return FIndexDate; }
  TIndexComparaison_* IndexExtraction() const { return FIndexExtraction; }
  TIndexComparaison_* IndexDateCreation() const { return FIndexDateCreation; }
  TIndexComparaison_* IndexGUID() const { return FIndexGUID; }
  TIndexComparaison_* IndexCorrige() const { return FIndexCorrige; }

  // The service's own assessments, in date order.
  std::vector<uint32_t> DevoirsDuService(uint32_t AService);
  uint32_t NombreDevoirsDuService(uint32_t AService);
  // Its own assessments or, of a subject service, those of its sub-services
  // as seen from it; false for a missing service.
  bool ServiceADesDevoirs(uint32_t AService);
  uint32_t ChercherDevoirParDateCreation(uint32_t AService, TDateTime ADateCreation);
  // The wall clock's time, to the millisecond.
  static TDateTime InstantDeCreation();
  // While another assessment of its service has its creation moment, the
  // record takes the clock's time when the clock has moved past that
  // moment, else that moment plus 1 ms. ANumero: its own number (0 when
  // not created yet).
  void RendreDateCreationUnique(TypeDevoir& ADevoir, uint32_t ANumero);
  // 0 for a missing assessment.
  TDateTime DateDuDevoir(uint32_t ADevoir) const;
  uint32_t ServiceDuDevoir(uint32_t ADevoir) const;
  uint32_t FichierCorrigeDuDevoir(uint32_t ADevoir) const;
  bool ExisteDevoirAvecCorrige();
  uint32_t NombreDevoirsAvecCorrige();

 protected:
  ~TXiDevoir() override = default;

 private:
  TXiClientServeur_* FFichiersExternes;
  TXiService* FServices;
  TIndexComparaison_* FIndexServiceDate;
  TIndexComparaison_* FIndexDate;
  TIndexComparaison_* FIndexExtraction;
  TIndexComparaison_* FIndexDateCreation;
  TIndexComparaison_* FIndexGUID;
  TIndexComparaison_* FIndexCorrige;
};

struct TypeEvaluation {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroService = 0;
  UString Libelle;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroMatiere = 0;
  UString Descriptif;
  TDateTime DateValidation = 0;
  bool AcquiseParDefaut = false;
  TDateTime DatePublication = 0;
  bool Prive = false;
  TDateTime DateOrigine = 0;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeEvaluation,
                  (Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, NumeroService, Libelle,
                   GenreRessource, NumeroRessource, NumeroMatiere, Descriptif, DateValidation,
                   AcquiseParDefaut, DatePublication, Prive, DateOrigine, EstExtrait))
// The competence evaluations: GUID unique; a subject and a service
// optional; the assessed class or group by kind (0: the service's); the
// author by kind, required.
class TXiEvaluation : public TXiSco<TypeEvaluation> {
 public:
  TS_CLASSE(TXiEvaluation, TXiSco<TypeEvaluation>)
  TXiEvaluation(TXiClientServeur_* AMatieres = nullptr, TXiService* AServices = nullptr);
  void DeclarerReferencements() override;
  // A new GUID, a teacher's, on a class, extracted.
  void ValeursParDefaut(TypeEvaluation& AEnregistrement) override;

  uint32_t ChercherParGUID(const TGUID& AGUID);
  // While another evaluation than ANumero (0: a record not yet created)
  // holds the record's GUID, gives it a new one.
  void RendreGUIDUnique(uint32_t ANumero, TypeEvaluation& AEnregistrement);
  // In label order.
  std::vector<uint32_t> ListerEvaluationsDuService(uint32_t AService);
  std::vector<uint32_t> ListerEvaluationsDeLIndividu(TypeGenreIndividuAuteur AGenre,
                                                     uint32_t AIndividu);
  // The evaluations whose own (GenreRessource, NumeroRessource) is the
  // resource.
  std::vector<uint32_t> ListerEvaluationsDeRessource(TypeGenreRessource AGenre,
                                                     uint32_t ARessource);
  std::vector<uint32_t> ListerEvaluationsDeMatiere(uint32_t AMatiere);
  // 0 when absent.
  TDateTime GetDateValidation(uint32_t AEvaluation) const {
    const TypeEvaluation* e = this->TrouverArticle(AEvaluation);
    return e ? e->DateValidation : TDateTime();
  }
  // Its own resource, else its service's; false (Classe, 0) for no
  // evaluation or neither.
  bool GetRessourceEvaluee(uint32_t AEvaluation, TypeGenreRessource& AGenre,
                           uint32_t& ARessource) const;
  // A teacher's: its service's; a member of staff's: its own resource of
  // that kind; 0 for another author.
  uint32_t GetNumeroClasseEvaluee(uint32_t AEvaluation) const;
  uint32_t GetNumeroGroupeEvalue(uint32_t AEvaluation) const;
  // Sets: on the resource, and in any of its services (parts included).
  std::vector<uint32_t> ListerEvaluationsDeClasse(uint32_t AClasse);
  std::vector<uint32_t> ListerEvaluationsDeGroupe(uint32_t AGroupe);
  // Validated between the two dates, either order, both included; by
  // number.
  std::vector<uint32_t> ListerEvaluationsValideesEntre(TDateTime ADate1, TDateTime ADate2) const;

 protected:
  ~TXiEvaluation() override = default;

 private:
  uint32_t NumeroEvalue(uint32_t AEvaluation, TypeGenreRessource AGenre) const;
  std::vector<uint32_t> EvaluationsDeRessourceEtServices(TypeGenreRessource AGenre,
                                                         uint32_t ARessource,
                                                         const std::vector<uint32_t>& AServices);

  TXiClientServeur_* FMatieres;
  TXiService* FServices;
  TIndexComparaison_* FIndexGUID;
  TIndexComparaison_* FIndexService;
  TIndexComparaison_* FIndexIndividu;
  TIndexComparaison_* FIndexRessource;
  TIndexComparaison_* FIndexMatiere;
};

struct TypeRelationDevoirService {
  uint32_t Ident = 0;
  uint32_t NumeroDevoir = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotationPrincipale = 0;
  uint32_t NumeroPeriodeNotationSecondaire = 0;
};
TS_DECRIRE_RECORD(TypeRelationDevoirService,
                  (Ident, NumeroDevoir, NumeroService, NumeroPeriodeNotationPrincipale,
                   NumeroPeriodeNotationSecondaire))
class TXiRelationDevoirService : public TXiSco<TypeRelationDevoirService> {
 public:
  TS_CLASSE(TXiRelationDevoirService, TXiSco<TypeRelationDevoirService>)
  // The references' targets (none: not checked); the periods also give the
  // default main period, the first term.
  explicit TXiRelationDevoirService(TXiClientServeur_* ADevoirs = nullptr,
                                    TXiPeriodeNotation* APeriodes = nullptr,
                                    TXiClientServeur_* AServices = nullptr);
  void DeclarerReferencements() override;
  void ValeursParDefaut(TypeRelationDevoirService& AEnregistrement) override;

  TIndexComparaison_* IndexDevoirService() const { return FIndex[0]; }

  uint32_t ChercherRelation(uint32_t ADevoir, uint32_t AService);
  std::vector<uint32_t> RelationsDuDevoir(uint32_t ADevoir);
  std::vector<uint32_t> RelationsDeLaPeriodePrincipale(uint32_t APeriode);
  std::vector<uint32_t> RelationsDeLaPeriodeSecondaire(uint32_t APeriode);
  std::vector<uint32_t> RelationsDuService(uint32_t AService);
  // In the order of the services' numbers.
  std::vector<uint32_t> ServicesDuDevoir(uint32_t ADevoir);
  uint32_t PremierServiceDuDevoir(uint32_t ADevoir);
  std::vector<uint32_t> DevoirsAttachesAuService(uint32_t AService);
  // The main and secondary periods of its attachments (a secondary 0
  // included).
  void PeriodesDuDevoir(uint32_t ADevoir, TypeEnsembleCardinal& APeriodes);

 protected:
  ~TXiRelationDevoirService() override = default;

 private:
  TXiClientServeur_* FDevoirs;
  TXiPeriodeNotation* FPeriodes;
  TXiClientServeur_* FServices;
  TIndexComparaison_* FIndex[6];
};

struct TypeNoteDEleve {
  uint32_t Ident = 0;
  uint16_t Note = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroDevoir = 0;
};
TS_DECRIRE_RECORD(TypeNoteDEleve, (Ident, Note, NumeroEleve, NumeroDevoir))
class TXiNoteDEleve : public TXiSco<TypeNoteDEleve> {
 public:
  TS_CLASSE(TXiNoteDEleve, TXiSco<TypeNoteDEleve>)
  // The references' targets (none: not checked); the assessments also give
  // the dates of the scans.
  explicit TXiNoteDEleve(TXiDevoir* ADevoirs = nullptr, TXiClientServeur_* AEleves = nullptr);
  void DeclarerReferencements() override;

  // (NumeroDevoir, NumeroEleve), unique; (NumeroEleve, NumeroDevoir).
  TIndexComparaison_* IndexDevoirEleve() const { return FIndexDevoirEleve; }
  TIndexComparaison_* IndexEleveDevoir() const { return FIndexEleveDevoir; }

  // 0 when none.
  uint32_t ChercherNote(uint32_t ADevoir, uint32_t AEleve);
  // In pupil-number order.
  std::vector<uint32_t> NotesDuDevoir(uint32_t ADevoir);
  // In assessment-number order.
  std::vector<uint32_t> NotesDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ElevesDuDevoir(uint32_t ADevoir);
  std::vector<uint32_t> DevoirsDeLEleve(uint32_t AEleve);
  // Absent or not graded; false for a missing grade.
  bool EstNoteDAbsence(uint32_t ANote) const;
  // The pupils whose grade in it is no absence grade.
  void ElevesNotesDuDevoir(uint32_t ADevoir, TypeEnsembleCardinal& AEleves);
  // 0 when the grade or its assessment is missing.
  TDateTime DateDuDevoirDeLaNote(uint32_t ANote) const;
  // The grades whose assessment is dated within [ADebut, AFin]; none when
  // AFin <= 0.
  std::vector<uint32_t> NotesDeLEleveEntreLesDates(uint32_t AEleve, TDateTime AFin,
                                                   TDateTime ADebut);
  // The pupil's grades in the assessments of the service.
  void NotesDeLEleveDansLeService(uint32_t AService, uint32_t AEleve, TypeEnsembleCardinal& ANotes);
  // The latest assessment date not after ADate; 0 when none.
  TDateTime DateDernierDevoirDeLEleve(uint32_t AEleve, TDateTime ADate);
  // Over the grades that are no absence grade and whose assessment is dated
  // within [ADebut, AFin]: the latest date (0 when none), the earliest
  // (KDateAucuneNote when none).
  TDateTime DateDerniereNoteDeNotesSansAbsenceEntreLesDates(const std::vector<uint32_t>& ANotes,
                                                            TDateTime AFin, TDateTime ADebut) const;
  TDateTime DateDerniereNoteDeNotesSansAbsenceEntreLesDates(uint32_t AEleve, TDateTime AFin,
                                                            TDateTime ADebut);
  TDateTime DatePremiereNoteDeNotesSansAbsenceEntreLesDates(const std::vector<uint32_t>& ANotes,
                                                            TDateTime AFin, TDateTime ADebut) const;
  TDateTime DatePremiereNoteDeNotesSansAbsenceEntreLesDates(uint32_t AEleve, TDateTime AFin,
                                                            TDateTime ADebut);

  // 2^63, the earliest date of no grade.
  static constexpr double KDateAucuneNote = 9223372036854775808.0;

 protected:
  ~TXiNoteDEleve() override = default;

 private:
  const TypeDevoir* DevoirDansLesDates(const TypeNoteDEleve& ANote, TDateTime AFin,
                                       TDateTime ADebut) const;

  TXiDevoir* FDevoirs;
  TXiClientServeur_* FEleves;
  TIndexComparaison_* FIndexDevoirEleve;
  TIndexComparaison_* FIndexEleveDevoir;
};

struct TypeMasqueNote {
  uint32_t Ident = 0;
  uint32_t NumeroNoteDEleve = 0;
  uint16_t Masque = 0;
};
TS_DECRIRE_RECORD(TypeMasqueNote, (Ident, NumeroNoteDEleve, Masque))
class TXiMasqueNote : public TXiSco<TypeMasqueNote> {
 public:
  TS_CLASSE(TXiMasqueNote, TXiSco<TypeMasqueNote>)
  explicit TXiMasqueNote(TXiClientServeur_* ANotes = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexNote() const { return FIndexNote; }

  // 0 when none.
  uint32_t MasqueDeLaNote(uint32_t ANote);
  std::vector<uint32_t> MasquesDeLaNote(uint32_t ANote);
  // The mask's value; "no value" for a missing mask record.
  uint16_t ValeurMasque(uint32_t AMasque) const;
  // The grade's mask value; "no value" when it has none.
  uint16_t MasqueNote(uint32_t ANote);

 protected:
  ~TXiMasqueNote() override = default;

 private:
  TXiClientServeur_* FNotes;
  TIndexComparaison_* FIndexNote;
};

struct TypeRelationEvaluationEleve {
  uint32_t Ident = 0;
  uint32_t NumeroRelationEvaluationSousItem = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  TDateTime DateEvaluation;
  UString Observation;
};
TS_DECRIRE_RECORD(TypeRelationEvaluationEleve,
                  (Ident, NumeroRelationEvaluationSousItem, NumeroEleve, NumeroNiveauDAcquisition,
                   DateEvaluation, Observation))
class TXiRelationEvaluationSousItem;

// A pupil's result on an assessed entry, once per pupil and entry; its
// level optional.
class TXiRelationEvaluationEleve : public TXiSco<TypeRelationEvaluationEleve> {
 public:
  TS_CLASSE(TXiRelationEvaluationEleve, TXiSco<TypeRelationEvaluationEleve>)
  TXiRelationEvaluationEleve(TXiClientServeur_* AEleves = nullptr,
                             TXiClientServeur_* ANiveaux = nullptr,
                             TXiRelationEvaluationSousItem* AEntrees = nullptr);
  void DeclarerReferencements() override;

  uint32_t ChercherRelation(uint32_t AEntree, uint32_t AEleve);
  // In pupil order.
  std::vector<uint32_t> ListerRelationsDeLaRelationEvaluation(uint32_t AEntree);
  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsDuNiveauDAcquisition(uint32_t ANiveau);
  // The results of each entry of the evaluation, appended.
  std::vector<uint32_t> ListerRelationsDeLEvaluation(TypeGenreEvaluation AGenre,
                                                     uint32_t AEvaluation);
  std::vector<uint32_t> ListerElevesDeLaRelationEvaluation(uint32_t AEntree);
  std::vector<uint32_t> EnsembleElevesDeLaRelationEvaluation(uint32_t AEntree);
  // Of a current evaluation.
  std::vector<uint32_t> EnsembleElevesDeLEvaluation(uint32_t AEvaluation);
  // 0 when absent.
  uint32_t GetNumeroEleve(uint32_t ANumero) const;
  uint32_t GetNumeroNiveauDAcquisition(uint32_t ANumero) const;
  uint32_t GetNumeroEvaluation(uint32_t ANumero) const;

 protected:
  ~TXiRelationEvaluationEleve() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FNiveaux;
  TXiRelationEvaluationSousItem* FEntrees;
  TIndexComparaison_* FIndexEntree;
  TIndexComparaison_* FIndexEleve;
  TIndexComparaison_* FIndexNiveau;
};

struct TypeRelationMetaMatiereEleve {
  uint32_t Ident = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroMatiere = 0;
};
TS_DECRIRE_RECORD(TypeRelationMetaMatiereEleve,
                  (Ident, NumeroMetaMatiere, NumeroEleve, NumeroService, NumeroMatiere))
// Through which subject and grading service (either may be 0) a pupil
// follows a meta-subject.
class TXiRelationMetaMatiereEleve : public TXiSco<TypeRelationMetaMatiereEleve> {
 public:
  TS_CLASSE(TXiRelationMetaMatiereEleve, TXiSco<TypeRelationMetaMatiereEleve>)
  // The references' targets (none: not checked).
  explicit TXiRelationMetaMatiereEleve(TXiClientServeur_* AMetaMatieres = nullptr,
                                       TXiClientServeur_* AEleves = nullptr,
                                       TXiClientServeur_* AMatieres = nullptr,
                                       TXiClientServeur_* AServices = nullptr);
  void DeclarerReferencements() override;

  uint32_t ChercherRelation(uint32_t AMetaMatiere, uint32_t AMatiere, uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsDeLaMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListerRelationsDeLaMetaMatiere(uint32_t AMetaMatiere);
  // In the order of the unique index (by subject): the meta-subject's part
  // of it only.
  std::vector<uint32_t> ListerRelationsDeMetaMatiereEtEleve(uint32_t AMetaMatiere, uint32_t AEleve);

 protected:
  ~TXiRelationMetaMatiereEleve() override = default;

 private:
  TXiClientServeur_* FMetaMatieres;
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FMatieres;
  TXiClientServeur_* FServices;
  TIndexComparaison_* FIndex[5];
};

struct TypeRelationPeriodeNotationService {
  uint32_t Ident = 0;
  uint16_t CoefficientNoteHaute = 0;
  uint16_t CoefficientNoteBasse = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotation = 0;
  bool PeriodeActive = false;
  bool MoyenneParSousMatiere = false;
  bool AvecBonus = false;
  bool UniquementNotesSupA10 = false;
  bool RefBulletinSurLaClasse = false;
  uint16_t CoefficientService = 0;
  uint8_t Arrondi = 0;
  uint8_t ArrondiMoyClasseGroupe = 0;
  uint32_t VolumeHoraire = 0;
  int32_t NombreECTS = 0;
  uint16_t SeuilAcquisitionECTS = 0;
};
TS_DECRIRE_RECORD(TypeRelationPeriodeNotationService,
                  (Ident, CoefficientNoteHaute, CoefficientNoteBasse, NumeroService,
                   NumeroPeriodeNotation, PeriodeActive, MoyenneParSousMatiere, AvecBonus,
                   UniquementNotesSupA10, RefBulletinSurLaClasse, CoefficientService, Arrondi,
                   ArrondiMoyClasseGroupe, VolumeHoraire, NombreECTS, SeuilAcquisitionECTS))
// The settings of a grading service in a period; a part service has none
// of its own (ChercherRelationDuService).
class TXiRelationPeriodeNotationService : public TXiSco<TypeRelationPeriodeNotationService> {
 public:
  TS_CLASSE(TXiRelationPeriodeNotationService, TXiSco<TypeRelationPeriodeNotationService>)
  // The references' targets (none: not checked); the services also give a
  // part service's whole-group service.
  explicit TXiRelationPeriodeNotationService(TXiClientServeur_* APeriodes = nullptr,
                                             TXiService* AServices = nullptr);
  void DeclarerReferencements() override;
  // Active, coefficients 1.00, no rounding, credits from 10.00.
  void ValeursParDefaut(TypeRelationPeriodeNotationService& AEnregistrement) override;

  uint32_t ChercherRelation(uint32_t APeriode, uint32_t AService);
  // That of its whole-group service for a part service.
  uint32_t ChercherRelationDuService(uint32_t APeriode, uint32_t AService);
  std::vector<uint32_t> ListerRelationsDuService(uint32_t AService);
  std::vector<uint32_t> ListerRelationsDeLaPeriode(uint32_t APeriode);
  std::vector<uint32_t> ListerPeriodesDuService(uint32_t AService);

 protected:
  ~TXiRelationPeriodeNotationService() override = default;

 private:
  TXiClientServeur_* FPeriodes;
  TXiService* FServices;
  TIndexComparaison_* FIndexPeriodeService;
  TIndexComparaison_* FIndexServicePeriode;
};

struct TypeRelationEleveService {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroRelationPeriodeNotationService = 0;
  uint16_t Bonus = 0;
};
TS_DECRIRE_RECORD(TypeRelationEleveService,
                  (Ident, NumeroEleve, NumeroRelationPeriodeNotationService, Bonus))
// A pupil's bonus in a service for a period, once per pair.
class TXiRelationEleveService : public TXiSco<TypeRelationEleveService> {
 public:
  TS_CLASSE(TXiRelationEleveService, TXiSco<TypeRelationEleveService>)
  // The references' targets (none: not checked).
  explicit TXiRelationEleveService(TXiClientServeur_* AEleves = nullptr,
                                   TXiClientServeur_* ARelationsPeriodeService = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsDeLaRelationPeriodeService(uint32_t ARelation);

 protected:
  ~TXiRelationEleveService() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FRelationsPeriodeService;
  TIndexComparaison_* FIndexEleve;
  TIndexComparaison_* FIndexRelation;
};

}  // namespace tessaron
