// The grading services: the teaching of a subject (or of a sub-subject) to
// a class, a group or the share of a group in one class, by one teacher.
// Subject services are the roots of a shallow tree: their sub-services and,
// for a group, one part service per class of the group, hang below them by
// IdentServicePere (a root is its own father). The table holds the rows,
// their indexes and references, the look-ups by key, the walks up and down
// the tree and the teachers of a service.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/model/core/TableSco.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "valeurs/Duree.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

enum TypeGenreService : uint8_t { GS_SousMatiere, GS_Matiere };
TS_DECRIRE_ENUM(TypeGenreService, GS_SousMatiere, GS_Matiere)

struct TypeService {
  uint32_t Ident = 0;
  TypeGenreService GenreService = GS_SousMatiere;
  bool AfficherSurMatiere = false;
  bool AfficherSousMatiere = false;
  bool AfficherMoyenneSousMatiere = false;
  bool AfficherProfResponsable = false;
  bool AfficherProfSousMatiere = false;
  bool AfficherToutProfSurLigneResponsable = false;
  bool AfficherMatiereProfSurMemeLigne = false;
  bool AfficherMatiereSousService = false;
  bool AvecMoyenneMatiere = false;
  bool AfficherMoyenneRegroupement = false;
  bool AppreciationParSousService = false;
  bool Facultatif = false;
  bool Visible = false;
  bool EstPersonnalise = false;
  uint32_t IdentServicePere = 0;
  uint32_t IdentServiceRattachement = 0;  // 0: none
  uint32_t NumeroSurMatiere = 0;          // 0: none
  // A subject for GS_Matiere, a sub-subject for GS_SousMatiere.
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroClasse = 0;  // 0: a whole-group service
  uint32_t NumeroGroupe = 0;  // 0: a whole-class service
  uint32_t OrdreRegroupement = 0;
  uint32_t OrdreDansRegroupement = 0;
  uint32_t OrdreDansReleve = 0;
  TypeDuree VolumeHoraire;
  bool EstEnCoEnseignement = false;
  bool EstIssuDeCoEnseignement = false;
  bool VisibleDansReleve = false;
};
TS_DECRIRE_RECORD(TypeService,
                  (Ident, GenreService, AfficherSurMatiere, AfficherSousMatiere,
                   AfficherMoyenneSousMatiere, AfficherProfResponsable, AfficherProfSousMatiere,
                   AfficherToutProfSurLigneResponsable, AfficherMatiereProfSurMemeLigne,
                   AfficherMatiereSousService, AvecMoyenneMatiere, AfficherMoyenneRegroupement,
                   AppreciationParSousService, Facultatif, Visible, EstPersonnalise,
                   IdentServicePere, IdentServiceRattachement, NumeroSurMatiere, NumeroMatiere,
                   NumeroProfesseur, NumeroClasse, NumeroGroupe, OrdreRegroupement,
                   OrdreDansRegroupement, OrdreDansReleve, VolumeHoraire, EstEnCoEnseignement,
                   EstIssuDeCoEnseignement, VisibleDansReleve))

class TXiService : public TXiSco<TypeService> {
 public:
  TS_CLASSE(TXiService, TXiSco<TypeService>)
  // The configuration gives the defaults of a new row; the tables are the
  // references' targets (none: not checked). The subject reference goes by
  // GenreService through the base's association of kinds to tables, and is
  // declared only when both subject tables are given.
  TXiService(const TParametresConfiguration* AConfiguration, TXiClientServeur_* AClasses,
             TXiClientServeur_* AGroupes, TXiClientServeur_* AMatieres,
             TXiClientServeur_* AProfesseurs, TXiClientServeur_* ASousMatieres,
             TXiClientServeur_* ASurMatieres);
  void DeclarerReferencements() override;
  // A subject service shown with its teacher, visible, without rank on the
  // grade sheet; the display flags from the configuration's defaults.
  void ValeursParDefaut(TypeService& AEnregistrement) override;

  // The eight indexes, in creation order (1 to 8).
  TIndexComparaison_* IndexRattachement() const { return FIndex[0]; }
  TIndexComparaison_* IndexCle() const { return FIndex[1]; }
  TIndexComparaison_* IndexProfesseur() const { return FIndex[2]; }
  TIndexComparaison_* IndexGroupeClasse() const { return FIndex[3]; }
  TIndexComparaison_* IndexClasseGroupe() const { return FIndex[4]; }
  TIndexComparaison_* IndexPere() const { return FIndex[5]; }
  TIndexComparaison_* IndexRegroupement() const { return FIndex[6]; }
  TIndexComparaison_* IndexSurMatiere() const { return FIndex[7]; }

  // A row with both orders of grouping is indexed (not unique), any other
  // left out.
  TypeModeIndexation ModeIndexRegroupement(const TypeService& AService) const;

  // --- The tree. Absent services answer 0, false or empty.
  bool EstServiceMatiere(uint32_t AService) const;
  // Both a class and a group.
  bool EstServiceDeGroupeDansClasse(uint32_t AService) const;
  // The number of the service whose Ident is AIdent; 0 when none.
  uint32_t ServiceDIdent(uint32_t AIdent);
  // The part service's whole-group service (its key with class 0).
  uint32_t GetNumeroServiceEnGroupe(uint32_t AService);
  // The father's root: the father itself when it is its own father, else
  // the father's father.
  uint32_t GetNumeroServiceRacine(uint32_t AService);
  // The children of the service's own kind, itself excluded.
  std::vector<uint32_t> ListerServicesFils(uint32_t AService);
  // The sub-services of the service; of a part service, those of its
  // whole-group service's sub-services that concern its class.
  void EnsembleServicesApparentes(uint32_t AService, TypeEnsembleCardinal& AServices);
  // Of a subject service, its teacher (with AAvecProfesseurDuService) and
  // for co-teaching the teachers of its sub-services; of a sub-service, its
  // own teacher.
  void EnsembleProfesseursCoEnseignants(uint32_t AService, bool AAvecProfesseurDuService,
                                        TypeEnsembleCardinal& AProfesseurs);
  // Its teacher and the co-teachers of its root (itself for a subject
  // service); emptied first.
  void EnsembleProfesseursDuService(uint32_t AService, TypeEnsembleCardinal& AProfesseurs);

  // --- The services of a resource, in increasing number.
  // Of a subject (GS_Matiere) or of a sub-subject (GS_SousMatiere).
  std::vector<uint32_t> ListerServicesParMatiere(uint32_t AMatiere, TypeGenreService AGenre);
  std::vector<uint32_t> ListerServicesDeMatiere(uint32_t AMatiere) {
    return ListerServicesParMatiere(AMatiere, GS_Matiere);
  }
  std::vector<uint32_t> ListerServicesDeSousMatiere(uint32_t ASousMatiere) {
    return ListerServicesParMatiere(ASousMatiere, GS_SousMatiere);
  }
  std::vector<uint32_t> ListerServicesDuProfesseur(uint32_t AProfesseur);
  // The whole-class services; with AAvecServicesParties, those that also
  // name a group too.
  std::vector<uint32_t> ListerServicesDeClasse(uint32_t AClasse, bool AAvecServicesParties = false);
  // Every service of the group; without AAvecServicesParties, only those
  // with class 0.
  std::vector<uint32_t> ListerServicesDeGroupe(uint32_t AGroupe, bool AAvecServicesParties = true);
  std::vector<uint32_t> ListerServicesDeClasseEtGroupe(uint32_t AClasse, uint32_t AGroupe);
  // Its own flag, its father's for a sub-subject service; false when absent.
  bool EstEnCoEnseignement(uint32_t AService);

  // --- In the order of their index.
  // The service of exactly this key (index 2); 0 when none.
  uint32_t ChercherService(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse,
                           uint32_t AGroupe, uint32_t AProfesseur);
  // The sub-service of this key, whatever its father.
  bool ChercherSousService(uint32_t APere, uint32_t ASousMatiere, uint32_t AClasse,
                           uint32_t AGroupe, uint32_t AProfesseur, uint32_t& AService);
  // The subject service of AService's subject, group and teacher in AClasse.
  uint32_t ChercherServicePartiePourClasse(uint32_t AService, uint32_t AClasse);
  std::vector<uint32_t> ListerServicesDeGenre(TypeGenreService AGenre);
  // The teacher's services of that subject or sub-subject.
  std::vector<uint32_t> ListerServicesDuProfesseurDansMatiere(uint32_t AProfesseur,
                                                              uint32_t AMatiere);
  std::vector<uint32_t> ListerServicesDeSurMatiere(uint32_t ASurMatiere);
  std::vector<uint32_t> ListerServicesMatiereDeClasse(uint32_t AClasse, bool AAvecServicesParties);
  // The subject services attached to the service.
  std::vector<uint32_t> ListerServicesRattaches(uint32_t AService);

  // --- One service; 0 or false when absent.
  uint32_t GetNumeroClasse(uint32_t AService) const;
  uint32_t GetNumeroGroupe(uint32_t AService) const;
  uint32_t GetNumeroMatiere(uint32_t AService) const;
  uint32_t GetNumeroProfesseur(uint32_t AService) const;
  // Its group for Groupe, its class for Classe, 0 for another kind.
  uint32_t GetNumeroRessource(uint32_t AService, TypeGenreRessource AGenre) const;
  // Its group when it has one, else its class; false for a number 0.
  bool GetRessourceDuService(uint32_t AService, TypeGenreRessource& AGenre,
                             uint32_t& ARessource) const;
  // The subject: a subject service's own, a sub-service's sub-subject's
  // mother subject (0 without the subject tables).
  uint32_t GetNumeroMatiereDuServiceEnreg(const TypeService& AService) const;
  uint32_t GetNumeroMatiereDuService(uint32_t AService) const;
  uint32_t GetNumeroMetaMatiere(uint32_t AService) const;
  bool EstServiceDeLangueVivante(uint32_t AService) const;
  bool EstSansClasse(uint32_t AService) const;
  bool EstSansGroupe(uint32_t AService) const;
  bool EstSousServiceDeCoEnseignement(uint32_t AService) const;
  bool EstCoEnseignementDuProfesseur(uint32_t AService, uint32_t AProfesseur);
  // A subject service without an average of its own nor sub-services.
  bool EstParametrageMoyenneIncoherent(uint32_t AService);
  int32_t NombreSousServices(uint32_t AService);

  // --- The tree.
  uint32_t GetNumeroServicePere(uint32_t AService);
  bool AUnServicePere(uint32_t AService);
  // Its fathers up to a root; the walk is bounded by the record count.
  void EnsembleServicesPeres(uint32_t AService, TypeEnsembleCardinal& AServices);
  // The children of every kind, itself excluded.
  void EnsembleServicesFils(uint32_t AService, TypeEnsembleCardinal& AServices);
  // Its sub-services, then its children not among them.
  std::vector<uint32_t> ListerSousServicesEtFils(uint32_t AService);
  std::vector<uint32_t> ListerSousServicesEtFilsDeLaRacine(uint32_t AService);
  void EnsembleSousServicesEtFilsDuProfesseur(uint32_t AService, uint32_t AProfesseur,
                                              TypeEnsembleCardinal& AServices);
  void EnsembleServicesDeLaRacineDuProfesseur(uint32_t AService, uint32_t AProfesseur,
                                              TypeEnsembleCardinal& AServices);
  void EnsembleSousServicesDuProfesseur(uint32_t AService, uint32_t AProfesseur,
                                        TypeEnsembleCardinal& AServices);
  // Every sub-service that is a part service.
  void TousLesSousServicesDeGroupeDansClasse(TypeEnsembleCardinal& AServices);
  // The services less those with an ancestor among them.
  void ReduireEnsembleServices(const TypeEnsembleCardinal& AServices,
                               TypeEnsembleCardinal& AReduits);
  uint32_t GetNumeroServiceRattachement(uint32_t AService);
  // Of a whole-group service, the attachments of its part services; else
  // its own.
  void EnsembleServicesRattachement(uint32_t AService, TypeEnsembleCardinal& AServices);
  bool AUnServiceRattachement(uint32_t AService);

  // --- A teacher's services.
  // Its services and, for the co-taught ones, the service carrying the
  // co-teaching with its part services and sub-services.
  void EnsembleServicesDuProfesseurEtCoEnseignement(uint32_t AProfesseur,
                                                    TypeEnsembleCardinal& AServices);
  // Those services' subject services (a sub-service's root).
  void EnsembleServicesMatiereDuProfesseur(uint32_t AProfesseur, TypeEnsembleCardinal& AServices);
  void EnsembleClassesDuProfesseur(uint32_t AProfesseur, bool ASeulementClassesEntieres,
                                   TypeEnsembleCardinal& AClasses);
  void EnsembleGroupesDuProfesseur(uint32_t AProfesseur, TypeEnsembleCardinal& AGroupes);

 protected:
  ~TXiService() override = default;

  const TParametresConfiguration* FConfiguration;
  TXiClientServeur_* FClasses;
  TXiClientServeur_* FGroupes;
  TXiClientServeur_* FMatieres;
  TXiClientServeur_* FProfesseurs;
  TXiClientServeur_* FSousMatieres;
  TXiClientServeur_* FSurMatieres;

 private:
  TIndexComparaison_* FIndex[8];
};

}  // namespace tessaron
