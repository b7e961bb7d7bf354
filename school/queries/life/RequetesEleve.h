// The query object over pupils' memberships over time: the pupils of a
// class, class part or group over a period, and the converse (the classes,
// parts and groups of a pupil), entry and exit dates, membership tests,
// membership intervals and week domains. A membership covers DateDebut ..
// DateFin, both included; an open one ends on DateInfinie. Groups have no
// memberships of their own: their pupils are those of their components.
// Every lookup goes through the membership table's indexes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

// The open end of a membership: 2^63 days. Compared as a real, never
// converted to an integer.
inline constexpr TDateTime DateInfinie{CDateSansFin};

// How GAEV parts and groups (those of partitions of variable size) count.
enum class TypeModeGAEV : uint8_t { mgTous, mgSansGAEV, mgGAEVClasseEntiere, mgSeulementGAEV };
TS_DECRIRE_ENUM(TypeModeGAEV, mgTous, mgSansGAEV, mgGAEVClasseEntiere, mgSeulementGAEV)

// Lists of record numbers: increasing, each once.
using TypeTableauNumeros = std::vector<uint32_t>;

class TCachePartiesLiees;

// The criteria by which ChercherEleveCorrespondant matches an incoming pupil
// (a set of bits), tried in a fixed order (see there).
using TypeCriteresIdentificationEleve = uint16_t;
// Name, first name and birth date.
inline constexpr TypeCriteresIdentificationEleve CIE_NomPrenomDate = 0x001;
// Name, first word of the first name and birth date.
inline constexpr TypeCriteresIdentificationEleve CIE_NomPremierMotPrenomDate = 0x002;
// Name and first name, among the pupils without a birth date.
inline constexpr TypeCriteresIdentificationEleve CIE_NomPrenomSansDate = 0x004;
// Name and three first names, among the pupils without a birth date.
inline constexpr TypeCriteresIdentificationEleve CIE_NomPrenomsSansDate = 0x008;
// Name and birth date, among the pupils without a first name.
inline constexpr TypeCriteresIdentificationEleve CIE_NomDateSansPrenom = 0x010;
// Name and first name, whatever the birth date.
inline constexpr TypeCriteresIdentificationEleve CIE_NomPrenom = 0x020;
// Name and three first names, whatever the birth date.
inline constexpr TypeCriteresIdentificationEleve CIE_NomPrenoms = 0x040;
inline constexpr TypeCriteresIdentificationEleve CIE_NumeroNational = 0x080;
// The number in the establishment, confirmed by two of name, first name and
// birth date.
inline constexpr TypeCriteresIdentificationEleve CIE_NumeroDansEtablissement = 0x100;
// The national pupil database identifier in the same default establishment.
inline constexpr TypeCriteresIdentificationEleve CIE_IdentSconet = 0x200;
inline constexpr TypeCriteresIdentificationEleve CIE_Tous = 0x3FF;

class TRequetesEleve : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesEleve, TRequetesXi)
  // AEleves: the pupils, whose field NumeroDefautEtablissementBase (when
  // the record has one) gives a pupil's default establishment.
  // APeriodesNotation: the grading periods, whose fields DateDebut and
  // DateFin give a period's dates (none: no period exists).
  // AEtablissementsBase: the base's establishments, of which only the count
  // is read.
  TRequetesEleve(TParametresAnnee* AParametresAnnee, TXiClasse* AClasses,
                 TXiClientServeur_* AEleves, TXiClientServeur_* AEtablissementsBase,
                 TXiGroupe* AGroupes, TXiPartieDeClasse* AParties,
                 TXiClientServeur_* APeriodesNotation, TXiRelationGroupeComposante* AComposantes,
                 TXiRelationRessourceEleve* ARelations, TXiNiveau* ANiveaux);

  // --- Pupils of a resource.
  // Kind Groupe, Classe or PartieDivision; another kind gives nothing.
  void ElevesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                         TDateTime AFin, TypeModeGAEV AMode, TypeTableauNumeros& AEleves);
  void ElevesDeRessourceSurAnnee(TypeGenreRessource AGenre, uint32_t ARessource, TypeModeGAEV AMode,
                                 TypeTableauNumeros& AEleves);
  // The union over the intervals.
  void ElevesDeRessourceSurIntervalles(TypeGenreRessource AGenre, uint32_t ARessource,
                                       const TIntervalDatetimeDynArray& AIntervalles,
                                       TypeModeGAEV AMode, TypeTableauNumeros& AEleves);
  // The pupils of every component, each asked with the same mode.
  void ElevesDeGroupe(uint32_t AGroupe, TypeModeGAEV AMode, TDateTime ADebut, TDateTime AFin,
                      TypeTableauNumeros& AEleves);
  void ElevesDeGroupeSurPeriodeNotation(uint32_t AGroupe, TypeModeGAEV AMode, uint32_t APeriode,
                                        TypeTableauNumeros& AEleves);
  int32_t NombreElevesDeGroupe(uint32_t AGroupe, TypeModeGAEV AMode, TDateTime ADebut,
                               TDateTime AFin);
  int32_t NombreElevesDeGroupeSurAnnee(uint32_t AGroupe, TypeModeGAEV AMode);
  // With ASurToutePeriode, only the pupils present every day of the period.
  void ElevesDeClasse(uint32_t AClasse, bool ASurToutePeriode, TDateTime ADebut, TDateTime AFin,
                      TypeTableauNumeros& AEleves);
  void ElevesDeClasseALaDate(uint32_t AClasse, TDateTime ADate, TypeTableauNumeros& AEleves);
  void ElevesDeClasseSurPeriodeNotation(uint32_t AClasse, uint32_t APeriode,
                                        TypeTableauNumeros& AEleves);
  int32_t NombreElevesDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin);
  void ElevesDePartieDeClasse(uint32_t APartie, TypeModeGAEV AMode, TDateTime ADebut,
                              TDateTime AFin, TypeTableauNumeros& AEleves);
  void ElevesDePartieDeClasseALaDate(uint32_t APartie, TypeModeGAEV AMode, TDateTime ADate,
                                     TypeTableauNumeros& AEleves);
  int32_t NombreElevesDePartieDeClasse(uint32_t APartie, TypeModeGAEV AMode, TDateTime ADebut,
                                       TDateTime AFin);
  // The pupils of the class whose retained class (ClasseDEleve) is it.
  void ElevesDeClassePrincipale(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                TypeTableauNumeros& AEleves);
  void ElevesDeClassePrincipaleSurAnnee(uint32_t AClasse, TypeTableauNumeros& AEleves);
  // The pupils of the class who are in the group while in the class.
  void ElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut,
                                TDateTime AFin, TypeTableauNumeros& AEleves);
  void ElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse, uint32_t AGroupe,
                                        TypeTableauNumeros& AEleves);
  void ElevesDeClasseSurDomaine(uint32_t AClasse, const TypeDomaine& ADomaine,
                                TypeTableauNumeros& AEleves);
  void ElevesDePartieDeClasseSurDomaine(uint32_t APartie, const TypeDomaine& ADomaine,
                                        TypeModeGAEV AMode, TypeTableauNumeros& AEleves);
  void ElevesDeClassePrincipaleSurDomaine(uint32_t AClasse, const TypeDomaine& ADomaine,
                                          TDateTime ADateReference, TypeTableauNumeros& AEleves);
  void ElevesDePartieDeClassePrincipaleSurDomaine(uint32_t APartie, const TypeDomaine& ADomaine,
                                                  TDateTime ADateReference, TypeModeGAEV AMode,
                                                  TypeTableauNumeros& AEleves);
  // False for an empty array.
  bool TousElevesDansRessource(std::span<const uint32_t> AEleves, uint32_t ARessource,
                               TypeGenreRessource AGenre, TDateTime ADate);

  // --- Resources of a pupil.
  void RessourcesDEleve(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADebut,
                        TDateTime AFin, TypeModeGAEV AMode, TypeTableauNumeros& ARessources);
  void RessourcesDEleveALaDate(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADate,
                               TypeModeGAEV AMode, TypeTableauNumeros& ARessources);
  void ClassesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                     TypeTableauNumeros& AClasses);
  void ClassesDEleveALaDate(uint32_t AEleve, TDateTime ADate, TypeTableauNumeros& AClasses);
  void ClassesDEleveSurAnnee(uint32_t AEleve, TypeTableauNumeros& AClasses);
  void PartiesDeClasseDEleve(uint32_t AEleve, TypeModeGAEV AMode, TDateTime ADebut, TDateTime AFin,
                             TypeTableauNumeros& AParties);
  void PartiesDeClasseDEleveALaDate(uint32_t AEleve, TypeModeGAEV AMode, TDateTime ADate,
                                    TypeTableauNumeros& AParties);
  void GroupesDEleve(uint32_t AEleve, TypeModeGAEV AMode, TDateTime ADebut, TDateTime AFin,
                     TypeTableauNumeros& AGroupes);
  void GroupesDEleveSurAnnee(uint32_t AEleve, TypeModeGAEV AMode, TypeTableauNumeros& AGroupes);
  void GroupesDEleveALaDate(uint32_t AEleve, TypeModeGAEV AMode, TDateTime ADate,
                            TypeTableauNumeros& AGroupes);
  // 0 when none.
  uint32_t PremiereClasseDEleveALaDate(uint32_t AEleve, TDateTime ADate);
  // The class whose membership ends last (the smallest on a tie); 0 when
  // none.
  uint32_t ClasseDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  uint32_t ClasseDEleveSurAnnee(uint32_t AEleve);
  uint32_t ClasseDEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine,
                                  TDateTime ADateReference);
  void PartiesDeClasseDEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine,
                                       TDateTime ADateReference, TypeModeGAEV AMode,
                                       TypeTableauNumeros& AParties);
  void RessourcesDEleveSurDomaineSelonDateEffet(TypeGenreRessource AGenre, uint32_t AEleve,
                                                const TypeDateEffet& ADateEffet,
                                                const TypeDomaine& ADomaine, TypeModeGAEV AMode,
                                                TypeTableauNumeros& ARessources);
  // The target resources that the source's pupils hold while in the source.
  void RessourcesDesElevesDeRessource(TypeGenreRessource AGenreCible,
                                      TypeGenreRessource AGenreSource, uint32_t ASource,
                                      TDateTime ADebut, TDateTime AFin,
                                      TypeTableauNumeros& ARessources);
  // DateInfinie / 0 when the pupil has no class over the period.
  TDateTime DateEntreeEnClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  TDateTime DateSortieDeClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  void NiveauxDEleveSurAnnee(uint32_t AEleve, TypeTableauNumeros& ANiveaux);
  int32_t NombreMaxDemandesFamilleDEleve(uint32_t AEleve, int32_t AEntree);
  bool EstEleveDeLEtablissementALaDate(uint32_t AEleve, uint32_t AEtablissement, TDateTime ADate,
                                       bool ADefaut);

  // --- Membership tests, intervals and week domains.
  bool EstEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                             TDateTime ADebut, TDateTime AFin, TypeModeGAEV AMode);
  // With ASurToutePeriode, consecutive memberships without a missing day
  // must cover the whole period.
  bool EstEleveDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                          bool ASurToutePeriode);
  bool EstEleveDansClasseALaDate(uint32_t AEleve, uint32_t AClasse, TDateTime ADate);
  bool EstEleveDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                          TypeModeGAEV AMode);
  bool EstEleveDansGroupeALaDate(uint32_t AEleve, uint32_t AGroupe, TDateTime ADate);
  bool EstEleveDansPartieDeClasse(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                  TDateTime AFin, TypeModeGAEV AMode);
  // No membership of any date names the part.
  bool EstPartieDeClasseSansEleve(uint32_t APartie);
  // A group with components is GAEV when one of its class-part components
  // is; a group without any, when its flag MAJAutoDepuisKIV is set.
  bool EstGroupeGAEV(uint32_t AGroupe);
  bool EstPartieGAEV(uint32_t APartie) const;

  // --- Matching an incoming pupil.
  // The pupil of the base that the incoming record is, 0 when none (or when
  // the pupils' table is not a TXiEleve). In order: the national number;
  // the national pupil database identifier, which wins over it; then, while
  // none is found, the number in the establishment, the name, first name and
  // birth date, the first word of the first name; then, while none is found
  // and no criterion found several pupils, the remaining name criteria.
  // Names compare without regard to accents or case. A criterion that finds
  // several pupils gives none unless AAccepterAmbigu (then the first). An
  // empty number in the establishment and an identifier 0 identify nobody.
  uint32_t ChercherEleveCorrespondant(const TypeEleve& AEleve,
                                      TypeCriteresIdentificationEleve ACriteres,
                                      bool AAccepterAmbigu);
  // The same search as the national import asks it: strict refuses an
  // ambiguous criterion, tolerant takes its first pupil.
  uint32_t ChercherEleveSelonCriteres(const TypeEleve& AEleve,
                                      TypeCriteresIdentificationEleve ACriteres, bool AStrict) {
    return ChercherEleveCorrespondant(AEleve, ACriteres, !AStrict);
  }

  // Normalised intervals; with ABorne cut to the period.
  void GetIntervallesAppartenance(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                  TDateTime ADebut, TDateTime AFin, bool ABorne,
                                  TIntervalDatetimeDynArray& AIntervalles);
  // AClasse 0: every class.
  void IntervallesAppartenanceClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                     TDateTime AFin, bool ABorne,
                                     TIntervalDatetimeDynArray& AIntervalles);
  void IntervallesAppartenancePartieDeClasse(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                             TDateTime AFin, bool ABorne,
                                             TIntervalDatetimeDynArray& AIntervalles);
  void IntervallesAppartenanceComposantes(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                          TDateTime AFin, bool ABorne,
                                          TIntervalDatetimeDynArray& AIntervalles);
  // True when a membership of the part meets the period.
  bool BornesAppartenancePartieDeClasse(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                        TDateTime AFin, bool ABorne, TDateTime& APremierDebut,
                                        TDateTime& ADerniereFin);
  // Another kind leaves ADomaine as it was.
  void DomaineAppartenance(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                           TDateTime ADebut, TDateTime AFin, bool ABorne, TypeModeGAEV AMode,
                           TypeDomaine& ADomaine);
  void DomaineAppartenanceClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                 TDateTime AFin, bool ABorne, TypeDomaine& ADomaine);
  void DomaineAppartenancePartieDeClasse(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                         TDateTime AFin, bool ABorne, TypeModeGAEV AMode,
                                         TypeDomaine& ADomaine);
  void DomaineAppartenanceGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                 TDateTime AFin, bool ABorne, TypeModeGAEV AMode,
                                 TypeDomaine& ADomaine);

  // The day of ADate inside the intervals, else the nearest one as the
  // query rules choose it.
  static TDateTime DateRetenueDansIntervalles(const TIntervalDatetimeDynArray& AIntervalles,
                                              TDateTime ADate);
  // The intervals inside the date of effect's window; one single day when
  // none is.
  static TIntervalDatetimeDynArray IntervallesSelonDateEffet(
      const TypeDateEffet& ADateEffet, const TIntervalDatetimeDynArray& AIntervalles);

  TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }
  TXiRelationRessourceEleve* Relations() const { return FRelations; }
  TXiRelationGroupeComposante* Composantes() const { return FComposantes; }
  TXiPartieDeClasse* Parties() const { return FParties; }
  TXiClasse* Classes() const { return FClasses; }
  TXiGroupe* Groupes() const { return FGroupes; }

  // --- Linked class parts, cached (CachePartiesLiees.h).
  bool SontPartiesLiees(const TypeDateEffet& ADateEffet, uint32_t AP1, uint32_t AP2);
  // The two class parts share a pupil at the date of effect (the cache's
  // answer): what keeps two parts from being sisters of a GAEV partition.
  bool PartiesLieesParEleves(const TypeDateEffet& ADateEffet, uint32_t AP1, uint32_t AP2) {
    return SontPartiesLiees(ADateEffet, AP1, AP2);
  }
  void ViderCachePartiesLiees();
  // Every cached membership answer forgotten (the cache's date of effect
  // back to its default), the change recorded: after a change of a
  // class-part membership or of a link between class parts.
  void ReinitialiserCaches() { ViderCachePartiesLiees(); }
  // The cache, for the rollback information a transaction attaches.
  TCachePartiesLiees& CachePartiesLiees() { return *FCachePartiesLiees; }

 protected:
  ~TRequetesEleve() override;

 private:
  class TGroupesVus;

  void ElevesDeGroupeSansBoucle(uint32_t AGroupe, TypeModeGAEV AMode, TDateTime ADebut,
                                TDateTime AFin, TGroupesVus& AVus, TypeTableauNumeros& AEleves);
  void ElevesDeRessourceSansBoucle(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                                   TDateTime AFin, TypeModeGAEV AMode, TGroupesVus& AVus,
                                   TypeTableauNumeros& AEleves);
  void IntervallesComposantesSansBoucle(uint32_t AEleve, uint32_t AGroupe, bool ABorne,
                                        TGroupesVus& AVus, TIntervalDatetimeDynArray& AIntervalles);
  bool EstEleveDansGroupeSansBoucle(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                    TDateTime AFin, TypeModeGAEV AMode, TGroupesVus& AVus);
  void DomaineGroupeSansBoucle(uint32_t AEleve, uint32_t AGroupe, TypeModeGAEV AMode,
                               TGroupesVus& AVus, TypeDomaine& ADomaine);
  void DomaineDesRelations(const std::vector<uint32_t>& ARelations, TDateTime ADebut,
                           TDateTime AFin, bool ABorne, TypeDomaine& ADomaine) const;
  void IntervallesDesRelations(const std::vector<uint32_t>& ARelations, TDateTime ADebut,
                               TDateTime AFin, bool ABorne,
                               TIntervalDatetimeDynArray& AIntervalles) const;
  bool DatesPeriodeNotation(uint32_t APeriode, TDateTime& ADebut, TDateTime& AFin) const;
  uint32_t ClasseDePartie(uint32_t APartie) const;

  TParametresAnnee* FParametresAnnee;
  TXiClasse* FClasses;
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FEtablissementsBase;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
  TXiClientServeur_* FPeriodesNotation;
  TXiRelationGroupeComposante* FComposantes;
  TXiRelationRessourceEleve* FRelations;
  TXiNiveau* FNiveaux;
  TXiEleve* FTableEleves = nullptr;  // the pupils' table when it is a TXiEleve
  const TInfoChamp* FChampEtablissementEleve = nullptr;
  const TInfoChamp* FChampDebutPeriode = nullptr;
  const TInfoChamp* FChampFinPeriode = nullptr;
  std::unique_ptr<TCachePartiesLiees> FCachePartiesLiees;
};

}  // namespace tessaron
