// The grading services: the teaching of a subject (or of a sub-subject) to
// a class, a group or the share of a group in one class, by one teacher.
// Subject services are the roots of a shallow tree: their sub-services and,
// for a group, one part service per class of the group, hang below them by
// IdentServicePere (a root is its own father). So far the table holds the
// rows, their indexes and references, the walk up and down the tree and the
// teachers of a service.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/model/core/TableSco.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "valeurs/Duree.h"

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
                  (Ident, GenreService, AfficherSurMatiere, AfficherSousMatiere, AfficherMoyenneSousMatiere,
                   AfficherProfResponsable, AfficherProfSousMatiere, AfficherToutProfSurLigneResponsable,
                   AfficherMatiereProfSurMemeLigne, AfficherMatiereSousService, AvecMoyenneMatiere,
                   AfficherMoyenneRegroupement, AppreciationParSousService, Facultatif, Visible, EstPersonnalise,
                   IdentServicePere, IdentServiceRattachement, NumeroSurMatiere, NumeroMatiere, NumeroProfesseur,
                   NumeroClasse, NumeroGroupe, OrdreRegroupement, OrdreDansRegroupement, OrdreDansReleve,
                   VolumeHoraire, EstEnCoEnseignement, EstIssuDeCoEnseignement, VisibleDansReleve))

class TXiService : public TXiSco<TypeService> {
 public:
  TS_CLASSE(TXiService, TXiSco<TypeService>)
  // The configuration gives the defaults of a new row; the tables are the
  // references' targets (none: not checked). The subject reference goes by
  // GenreService through the base's association of kinds to tables, and is
  // declared only when both subject tables are given.
  TXiService(const TParametresConfiguration* AConfiguration, TXiClientServeur_* AClasses,
             TXiClientServeur_* AGroupes, TXiClientServeur_* AMatieres, TXiClientServeur_* AProfesseurs,
             TXiClientServeur_* ASousMatieres, TXiClientServeur_* ASurMatieres);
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
  std::vector<uint32_t> ListerServicesDeMatiere(TypeGenreService AGenre, uint32_t AMatiere);
  std::vector<uint32_t> ListerServicesDuProfesseur(uint32_t AProfesseur);
  // The whole-class services: those that also name a group are left out.
  std::vector<uint32_t> ListerServicesDeClasse(uint32_t AClasse);
  // Every service of the group, those that also name a class included.
  std::vector<uint32_t> ListerServicesDeGroupe(uint32_t AGroupe);
  std::vector<uint32_t> ListerServicesDeClasseEtGroupe(uint32_t AClasse, uint32_t AGroupe);
  // Its own flag, its father's for a sub-subject service; false when absent.
  bool EstEnCoEnseignement(uint32_t AService);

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
