// The school base: one object per open school base, owning its 27 parameter
// sets, its 373 tables (TablesBaseSco.h gives their order and constructor
// arguments) and its query objects. The references below do not own:
// TBaseXi's lists do, and free them in its destroy order.
//
// Emptying the base (TBaseXi::Reinitialiser) gives every parameter set the
// defaults of a new base; the end of a reading (RecalculerDonneesDerivees)
// sets the derived flags of the courses.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/BaseXi.h"
#include "school/base/TablesBaseSco.h"
#include "school/model/DateEffet.h"
#include "school/model/valeurs/GenreRessource.h"
#include "school/model/valeurs/Type_RessourceEx.h"

// The parameter sets of the school base in their order: X(Nom, argument)
// names TParametres<Nom>, built with the set named by its argument (created
// before it) or with nothing.
#define TS_PARAMETRES_BASE_SCO(X) \
  X(AbsenceEleve)                 \
  X(Archivage)                    \
  X(ArchivageMonoposte)           \
  X(Brevet)                       \
  X(Contact)                      \
  X(DEP)                          \
  X(ExportNotanet)                \
  X(GEP)                          \
  X(Grille)                       \
  X(Annee, Grille)                \
  X(Calculateur, Grille)          \
  X(Configuration, Annee)         \
  X(Identite)                     \
  X(Impression)                   \
  X(Libelle)                      \
  X(Monoposte)                    \
  X(Notation)                     \
  X(Previsionnel)                 \
  X(Tulvanex)                     \
  X(Propriete)                    \
  X(Rencontres)                   \
  X(Ressources)                   \
  X(Sauvegarde)                   \
  X(SauvegardeMonoposte)          \
  X(Site)                         \
  X(Statistiques)                 \
  X(TachesAuto)

namespace tessaron {

#define TS_DECLARER_TABLE_SCO(Nom, ...) class TXi##Nom;
TS_TABLES_BASE_SCO(TS_DECLARER_TABLE_SCO)
#undef TS_DECLARER_TABLE_SCO
#define TS_DECLARER_PARAMETRES_SCO(Nom, ...) class TParametres##Nom;
TS_PARAMETRES_BASE_SCO(TS_DECLARER_PARAMETRES_SCO)
#undef TS_DECLARER_PARAMETRES_SCO

class TRequetesAlternance;
class TRequetesDomaines;
class TRequetesEleve;
class TRequetesEffectif;
class TRequetesGroupe;
class TRequetesMatiere;
class TRequetesModalite;
class TRequetesPartieDeClasse;
class TRequetesPartition;
class TRequetesPeriodeCalendrier;
class TRequetesPlaces;
class TRequetesClasse;
class TRequetesCours;
class TRequetesJourFerie;
class TRequetesPrecisionDroit;
class TRequetesRessource;
class TRequetesAbsenceRessource;
class TRequetesCacheOccupation;
class TRequetesCoursDeRessource;
class TRequetesCacheRessourceOccupation;
class TRequetesNiveau;
class TRequetesSaisiePrecision;
class TRequetesSubstituts;
class TRequetesAnnulationsCours;
class TRequetesVisuPrecisionDroit;
class TRequetesContraintes;
class TRequetesContrat;
class TRequetesCoordonnees;
class TRequetesCoursPrevisionnel;
class TRequetesEtablissement;
class TRequetesEtablissementBase;
class TRequetesGAEV;
class TRequetesInspecteur;
class TRequetesPrevisionnels;
class TRequetesProfesseur;
class TRequetesRelationMatiereMEF;
class TRequetesDisponibilite;
class TRequetesSalle;
class TRequetesServiceGEP;
class TRequetesSite;
class TRequetesStructuresGEP;
class TRequetesCalculDisponibilite;
class TRequetesCoursDEleve;
class TRequetesEmploiDuTemps;
class TRequetesEtiquetteCours;
class TRequetesVisuCivilite;
class TRequetesVisuContrainteMatiereClasse;
class TRequetesVisuEtablissementBase;
class TRequetesVisuGroupe;
class TRequetesVisuGroupeGEP;
class TRequetesVisuPays;
class TRequetesVisuCoordonnees;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuPlaces;
class TRequetesVisuProfesseur;
class TRequetesVisuClasse;
class TRequetesVisuRessource;
class TRequetesVisuCours;
class TSourcesOccupationRessource;
class TCompteursVerrouillagesNebrix;
class TTachesAutoNebrix;
struct TypeParametresGrilleNouvelleBase;
enum TypeGenreFamille : uint8_t;
enum TypeParticipantConseil : uint8_t;
enum TypeGenreConvocationConseil : uint8_t;
enum TypeGenreRencontre : uint8_t;

class TBaseXiSco : public TBaseXi {
 public:
  TS_CLASSE(TBaseXiSco, TBaseXi)
  explicit TBaseXiSco(int32_t AGenreBase = 0);

  void CreerParametres() override;
  void CreerTables() override;
  void DeclarerGenres() override;
  void CreerRequetes() override;
  void CreerRequetesVisu() override;
  // TXiCoordonnees, TXiAuthentifiant, TXiContraintesProfesseur,
  // TXiContraintesClasse, TXiContenuDeCours, TXiTravailAFaire.
  std::vector<const TClasse*> TablesAPurger() override;
  // The purge of TBaseXi, then every medical file no pupil refers to, with
  // its medical-information links.
  void PurgerArticlesNonReferences() override;
  void Reinitialiser() override { InitialiserBaseVide(); }
  void RecalculerDonneesDerivees() override { TerminerLecture(); }

  // Every parameter set to the defaults of a new base on the default grid.
  void InitialiserBaseVide();
  // Every parameter set to its defaults, the grid from AGrille first.
  void InitialiserParametres(const TypeParametresGrilleNouvelleBase& AGrille);
  // Sets AlternanceAutomatique and DansDomaine of every course from its
  // status and alternation; writes back only the courses that change.
  void TerminerLecture();

  // The table of a kind of record (genre map); none for a kind without one.
  TXiClientServeur_* GetTableDeGenreRessource(TypeGenreRessource AGenre) const;
  TXiClientServeur_* GetTableDeGenreArticleDispo(TypeGenreArticleDispo AGenre) const;
  TXiClientServeur_* GetTableDeGenreRessourceEx(TypeGenreRessourceEx AGenre) const;
  TXiClientServeur_* GetTableDeGenreFamille(TypeGenreFamille AGenre) const;
  TXiClientServeur_* GetTableDeParticipantConseil(TypeParticipantConseil AGenre) const;
  TXiClientServeur_* GetTableDeGenreConvocationConseil(TypeGenreConvocationConseil AGenre) const;
  TXiClientServeur_* GetTableDeGenreRencontre(TypeGenreRencontre AGenre) const;

  // The objects registered under their class; none when absent.
  TCompteursVerrouillagesNebrix* GetCompteursVerrouillages() const;
  TTachesAutoNebrix* GetTachesAuto() const;

  // The base's typed references: ParametresNom(), XiNom().
#define TS_ACCES_PARAMETRES_SCO(Nom, ...) \
  TParametres##Nom* Parametres##Nom() const { return FParametres##Nom; }
  TS_PARAMETRES_BASE_SCO(TS_ACCES_PARAMETRES_SCO)
#undef TS_ACCES_PARAMETRES_SCO
#define TS_ACCES_TABLE_SCO(Nom, ...) \
  TXi##Nom* Xi##Nom() const { return FXi##Nom; }
  TS_TABLES_BASE_SCO(TS_ACCES_TABLE_SCO)
#undef TS_ACCES_TABLE_SCO

  // The query objects built so far.
  TRequetesAlternance* RequetesAlternance() const { return FRequetesAlternance; }
  TRequetesDomaines* RequetesDomaines() const { return FRequetesDomaines; }
  TRequetesEleve* RequetesEleve() const { return FRequetesEleve; }
  TRequetesEffectif* RequetesEffectif() const { return FRequetesEffectif; }
  TRequetesGroupe* RequetesGroupe() const { return FRequetesGroupe; }
  TRequetesMatiere* RequetesMatiere() const { return FRequetesMatiere; }
  TRequetesModalite* RequetesModalite() const { return FRequetesModalite; }
  TRequetesPartieDeClasse* RequetesPartieDeClasse() const { return FRequetesPartieDeClasse; }
  TRequetesPartition* RequetesPartition() const { return FRequetesPartition; }
  TRequetesPeriodeCalendrier* RequetesPeriodeCalendrier() const { return FRequetesPeriodeCalendrier; }
  TRequetesPlaces* RequetesPlaces() const { return FRequetesPlaces; }
  TRequetesClasse* RequetesClasse() const { return FRequetesClasse; }
  TRequetesCours* RequetesCours() const { return FRequetesCours; }
  TRequetesJourFerie* RequetesJourFerie() const { return FRequetesJourFerie; }
  TRequetesPrecisionDroit* RequetesPrecisionDroit() const { return FRequetesPrecisionDroit; }
  TRequetesRessource* RequetesRessource() const { return FRequetesRessource; }
  TRequetesAbsenceRessource* RequetesAbsenceRessource() const { return FRequetesAbsenceRessource; }
  TRequetesCacheOccupation* RequetesCacheOccupation() const { return FRequetesCacheOccupation; }
  TRequetesCoursDeRessource* RequetesCoursDeRessource() const { return FRequetesCoursDeRessource; }
  TRequetesCacheRessourceOccupation* RequetesCacheRessourceOccupation() const { return FRequetesCacheRessourceOccupation; }
  TRequetesNiveau* RequetesNiveau() const { return FRequetesNiveau; }
  TRequetesSaisiePrecision* RequetesSaisiePrecision() const { return FRequetesSaisiePrecision; }
  TRequetesSubstituts* RequetesSubstituts() const { return FRequetesSubstituts; }
  TRequetesAnnulationsCours* RequetesAnnulationsCours() const { return FRequetesAnnulationsCours; }
  TRequetesVisuPrecisionDroit* RequetesVisuPrecisionDroit() const { return FRequetesVisuPrecisionDroit; }
  TRequetesContraintes* RequetesContraintes() const { return FRequetesContraintes; }
  TRequetesContrat* RequetesContrat() const { return FRequetesContrat; }
  TRequetesCoordonnees* RequetesCoordonnees() const { return FRequetesCoordonnees; }
  TRequetesCoursPrevisionnel* RequetesCoursPrevisionnel() const { return FRequetesCoursPrevisionnel; }
  TRequetesEtablissement* RequetesEtablissement() const { return FRequetesEtablissement; }
  TRequetesEtablissementBase* RequetesEtablissementBase() const { return FRequetesEtablissementBase; }
  TRequetesGAEV* RequetesGAEV() const { return FRequetesGAEV; }
  TRequetesInspecteur* RequetesInspecteur() const { return FRequetesInspecteur; }
  TRequetesPrevisionnels* RequetesPrevisionnels() const { return FRequetesPrevisionnels; }
  TRequetesProfesseur* RequetesProfesseur() const { return FRequetesProfesseur; }
  TRequetesRelationMatiereMEF* RequetesRelationMatiereMEF() const { return FRequetesRelationMatiereMEF; }
  TRequetesDisponibilite* RequetesDisponibilite() const { return FRequetesDisponibilite; }
  TRequetesSalle* RequetesSalle() const { return FRequetesSalle; }
  TRequetesServiceGEP* RequetesServiceGEP() const { return FRequetesServiceGEP; }
  TRequetesSite* RequetesSite() const { return FRequetesSite; }
  TRequetesStructuresGEP* RequetesStructuresGEP() const { return FRequetesStructuresGEP; }
  TRequetesCalculDisponibilite* RequetesCalculDisponibilite() const { return FRequetesCalculDisponibilite; }
  TRequetesCoursDEleve* RequetesCoursDEleve() const { return FRequetesCoursDEleve; }
  TRequetesEmploiDuTemps* RequetesEmploiDuTemps() const { return FRequetesEmploiDuTemps; }
  TRequetesEtiquetteCours* RequetesEtiquetteCours() const { return FRequetesEtiquetteCours; }
  TRequetesVisuCivilite* RequetesVisuCivilite() const { return FRequetesVisuCivilite; }
  TRequetesVisuContrainteMatiereClasse* RequetesVisuContrainteMatiereClasse() const { return FRequetesVisuContrainteMatiereClasse; }
  TRequetesVisuEtablissementBase* RequetesVisuEtablissementBase() const { return FRequetesVisuEtablissementBase; }
  TRequetesVisuGroupe* RequetesVisuGroupe() const { return FRequetesVisuGroupe; }
  TRequetesVisuGroupeGEP* RequetesVisuGroupeGEP() const { return FRequetesVisuGroupeGEP; }
  TRequetesVisuPays* RequetesVisuPays() const { return FRequetesVisuPays; }
  TRequetesVisuCoordonnees* RequetesVisuCoordonnees() const { return FRequetesVisuCoordonnees; }
  TRequetesVisuInspecteurPedagogique* RequetesVisuInspecteurPedagogique() const { return FRequetesVisuInspecteurPedagogique; }
  TRequetesVisuPlaces* RequetesVisuPlaces() const { return FRequetesVisuPlaces; }
  TRequetesVisuProfesseur* RequetesVisuProfesseur() const { return FRequetesVisuProfesseur; }
  TRequetesVisuClasse* RequetesVisuClasse() const { return FRequetesVisuClasse; }
  TRequetesVisuRessource* RequetesVisuRessource() const { return FRequetesVisuRessource; }
  TRequetesVisuCours* RequetesVisuCours() const { return FRequetesVisuCours; }

  // The parameter set or table of class T, created before (none: not yet).
  template <class T>
  T* Lien() const;

 protected:
  ~TBaseXiSco() override;

 private:
  void CreerTables1();
  void CreerTables2();
  void CreerTables3();
  void CreerTables4();

#define TS_CHAMP_PARAMETRES_SCO(Nom, ...) TParametres##Nom* FParametres##Nom = nullptr;
  TS_PARAMETRES_BASE_SCO(TS_CHAMP_PARAMETRES_SCO)
#undef TS_CHAMP_PARAMETRES_SCO
#define TS_CHAMP_TABLE_SCO(Nom, ...) TXi##Nom* FXi##Nom = nullptr;
  TS_TABLES_BASE_SCO(TS_CHAMP_TABLE_SCO)
#undef TS_CHAMP_TABLE_SCO

  TRequetesAlternance* FRequetesAlternance = nullptr;
  TRequetesDomaines* FRequetesDomaines = nullptr;
  TRequetesEleve* FRequetesEleve = nullptr;
  TRequetesEffectif* FRequetesEffectif = nullptr;
  TRequetesGroupe* FRequetesGroupe = nullptr;
  TRequetesMatiere* FRequetesMatiere = nullptr;
  TRequetesModalite* FRequetesModalite = nullptr;
  TRequetesPartieDeClasse* FRequetesPartieDeClasse = nullptr;
  TRequetesPartition* FRequetesPartition = nullptr;
  TRequetesPeriodeCalendrier* FRequetesPeriodeCalendrier = nullptr;
  TRequetesPlaces* FRequetesPlaces = nullptr;
  TRequetesClasse* FRequetesClasse = nullptr;
  TRequetesCours* FRequetesCours = nullptr;
  TRequetesJourFerie* FRequetesJourFerie = nullptr;
  TRequetesPrecisionDroit* FRequetesPrecisionDroit = nullptr;
  TRequetesRessource* FRequetesRessource = nullptr;
  TRequetesAbsenceRessource* FRequetesAbsenceRessource = nullptr;
  TRequetesCacheOccupation* FRequetesCacheOccupation = nullptr;
  TRequetesCoursDeRessource* FRequetesCoursDeRessource = nullptr;
  TRequetesCacheRessourceOccupation* FRequetesCacheRessourceOccupation = nullptr;
  TRequetesNiveau* FRequetesNiveau = nullptr;
  TRequetesSaisiePrecision* FRequetesSaisiePrecision = nullptr;
  TRequetesSubstituts* FRequetesSubstituts = nullptr;
  TRequetesAnnulationsCours* FRequetesAnnulationsCours = nullptr;
  TRequetesVisuPrecisionDroit* FRequetesVisuPrecisionDroit = nullptr;
  TRequetesContraintes* FRequetesContraintes = nullptr;
  TRequetesContrat* FRequetesContrat = nullptr;
  TRequetesCoordonnees* FRequetesCoordonnees = nullptr;
  TRequetesCoursPrevisionnel* FRequetesCoursPrevisionnel = nullptr;
  TRequetesEtablissement* FRequetesEtablissement = nullptr;
  TRequetesEtablissementBase* FRequetesEtablissementBase = nullptr;
  TRequetesGAEV* FRequetesGAEV = nullptr;
  TRequetesInspecteur* FRequetesInspecteur = nullptr;
  TRequetesPrevisionnels* FRequetesPrevisionnels = nullptr;
  TRequetesProfesseur* FRequetesProfesseur = nullptr;
  TRequetesRelationMatiereMEF* FRequetesRelationMatiereMEF = nullptr;
  TRequetesDisponibilite* FRequetesDisponibilite = nullptr;
  TRequetesSalle* FRequetesSalle = nullptr;
  TRequetesServiceGEP* FRequetesServiceGEP = nullptr;
  TRequetesSite* FRequetesSite = nullptr;
  TRequetesStructuresGEP* FRequetesStructuresGEP = nullptr;
  TRequetesCalculDisponibilite* FRequetesCalculDisponibilite = nullptr;
  TRequetesCoursDEleve* FRequetesCoursDEleve = nullptr;
  TRequetesEmploiDuTemps* FRequetesEmploiDuTemps = nullptr;
  TRequetesEtiquetteCours* FRequetesEtiquetteCours = nullptr;
  TRequetesVisuCivilite* FRequetesVisuCivilite = nullptr;
  TRequetesVisuContrainteMatiereClasse* FRequetesVisuContrainteMatiereClasse = nullptr;
  TRequetesVisuEtablissementBase* FRequetesVisuEtablissementBase = nullptr;
  TRequetesVisuGroupe* FRequetesVisuGroupe = nullptr;
  TRequetesVisuGroupeGEP* FRequetesVisuGroupeGEP = nullptr;
  TRequetesVisuPays* FRequetesVisuPays = nullptr;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees = nullptr;
  TRequetesVisuInspecteurPedagogique* FRequetesVisuInspecteurPedagogique = nullptr;
  TRequetesVisuPlaces* FRequetesVisuPlaces = nullptr;
  TRequetesVisuProfesseur* FRequetesVisuProfesseur = nullptr;
  TRequetesVisuClasse* FRequetesVisuClasse = nullptr;
  TRequetesVisuRessource* FRequetesVisuRessource = nullptr;
  TRequetesVisuCours* FRequetesVisuCours = nullptr;
  // The occupation cache's sources over the queries above.
  std::unique_ptr<TSourcesOccupationRessource> FSourcesOccupation;
};

// Adjusts a date of effect to whole weeks of the base's year (weeks of 7 days
// from DateDebutPremiereSemaine): a start inside a week (or after midnight on
// its first day) moves to the next week's first day; an end moves back so
// that the day before it is the first day of a week. Days and remainders are
// truncated toward zero. AResultat starts as a copy of ASource, flags
// included.
void AjusterDateEffetAuxSemaines(const TBaseXiSco& ABase, const TypeDateEffet& ASource, TypeDateEffet& AResultat);

}  // namespace tessaron
