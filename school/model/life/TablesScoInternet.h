// The web-publication tables: news and their categories, audiences, answers
// and attached documents, the agenda's events, menus and meals, the
// publication settings and the pages' statistics.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TableScoRelation.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreEspace.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/Type_GenreInternetPublic.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// The audiences of a published item.
using TypeListeInternetPublics =
    TEnsemble<TypeGenreInternetPublic, InternetPublic_Classe, InternetPublic_Personnel>;

enum class TypeGenrePlat : uint8_t {
  Entree,
  PlatPrincipal,
  Accompagnement,
  Boisson,
  Dessert,
  Fromage
};
TS_DECRIRE_ENUM(TypeGenrePlat, Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage)
struct TypeInternetAliment {
  uint32_t Ident = 0;
  UString Nom;
  TypeGenrePlat Plat = TypeGenrePlat::Entree;
};
TS_DECRIRE_RECORD(TypeInternetAliment, (Ident, Nom, Plat))
// Index: Nom, unique whatever the course.
class TXiInternetAliment : public TXiSco<TypeInternetAliment> {
 public:
  TS_CLASSE(TXiInternetAliment, TXiSco<TypeInternetAliment>)
  TXiInternetAliment() { CreerIndex(true, {u"Nom"}); }

 protected:
  ~TXiInternetAliment() override = default;
};
// A news category; OCIC_Pre_* are the four predefined ones.
enum TypeOrigineCreationInternetCategorie : uint8_t {
  OCIC_Utilisateur,
  OCIC_Pre_Sorties,
  OCIC_Pre_EvenementsSportifs,
  OCIC_Pre_EvenementsArtistiques,
  OCIC_Pre_Divers
};
TS_DECRIRE_ENUM(TypeOrigineCreationInternetCategorie, OCIC_Utilisateur, OCIC_Pre_Sorties,
                OCIC_Pre_EvenementsSportifs, OCIC_Pre_EvenementsArtistiques, OCIC_Pre_Divers)
struct TypeInternetCategorie {
  uint32_t Ident = 0;
  TypeOrigineCreationInternetCategorie OrigineCreation = OCIC_Utilisateur;
  UString Nom;
  bool AvecReponse = false;
  bool Publiee = false;
  uint32_t NumeroFichierExterne = 0;  // the category's image
};
TS_DECRIRE_RECORD(TypeInternetCategorie,
                  (Ident, OrigineCreation, Nom, AvecReponse, Publiee, NumeroFichierExterne))
// Indexes: Nom unique, OrigineCreation holding each predefined category
// once (a user's category, any value outside 1 to 4, left out),
// NumeroFichierExterne. Only an existing user's category is modified or
// deleted.
class TXiInternetCategorie_Base : public TXiSco<TypeInternetCategorie> {
 public:
  TS_CLASSE(TXiInternetCategorie_Base, TXiSco<TypeInternetCategorie>)
  explicit TXiInternetCategorie_Base(TXiClientServeur_* AFichiersExternes);
  void DeclarerReferencements() override;
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeInternetCategorie& AEnregistrement) const;
  static bool EstPredefinie(TypeOrigineCreationInternetCategorie AOrigine) {
    return AOrigine >= OCIC_Pre_Sorties && AOrigine <= OCIC_Pre_Divers;
  }
  uint32_t TrouverParNom(const UString& ANom);

 protected:
  ~TXiInternetCategorie_Base() override = default;
  TIndexComparaison_* FIndex[3];

 private:
  TXiClientServeur_* FFichiersExternes;
};

class TXiInternetCategorie : public TXiInternetCategorie_Base {
 public:
  TS_CLASSE(TXiInternetCategorie, TXiInternetCategorie_Base)
  explicit TXiInternetCategorie(TXiClientServeur_* AFichiersExternes = nullptr)
      : TXiInternetCategorie_Base(AFichiersExternes) {}
  void ValeursParDefaut(TypeInternetCategorie& AEnregistrement) override;
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

 protected:
  ~TXiInternetCategorie() override = default;
};
struct TypeInternetEnumere {
  uint32_t Ident = 0;
  UString Nom;
  bool ChoixMultiple = false;
};
TS_DECRIRE_RECORD(TypeInternetEnumere, (Ident, Nom, ChoixMultiple))
// Index: Nom, unique.
class TXiInternetEnumere : public TXiSco<TypeInternetEnumere> {
 public:
  TS_CLASSE(TXiInternetEnumere, TXiSco<TypeInternetEnumere>)
  TXiInternetEnumere() { CreerIndex(true, {u"Nom"}); }

 protected:
  ~TXiInternetEnumere() override = default;
};
struct TypeInternetListeReponse {
  uint32_t Ident = 0;
  uint32_t NumeroEnumere = 0;
  uint32_t RangAffiche = 0;
  UString Texte;
};
TS_DECRIRE_RECORD(TypeInternetListeReponse, (Ident, NumeroEnumere, RangAffiche, Texte))
// Indexes: (NumeroEnumere, RangAffiche), (NumeroEnumere, Texte) unique. The
// list is required.
class TXiInternetListeReponse : public TXiSco<TypeInternetListeReponse> {
 public:
  TS_CLASSE(TXiInternetListeReponse, TXiSco<TypeInternetListeReponse>)
  explicit TXiInternetListeReponse(TXiClientServeur_* AEnumeres = nullptr);
  void DeclarerReferencements() override;
  // In the order of the texts.
  std::vector<uint32_t> ListerReponsesDeLEnumere(uint32_t AEnumere);

 protected:
  ~TXiInternetListeReponse() override = default;
  TIndexComparaison_* FIndex[2];

 private:
  TXiClientServeur_* FEnumeres;
};
struct TypeInternetRepas {
  uint32_t Ident = 0;
  TDateTime Date;
  UString Nom;
  bool Publie = false;
};
TS_DECRIRE_RECORD(TypeInternetRepas, (Ident, Date, Nom, Publie))
// Index: Date unique: two meals of a day at two times, not at one.
class TXiInternetRepas : public TXiSco<TypeInternetRepas> {
 public:
  TS_CLASSE(TXiInternetRepas, TXiSco<TypeInternetRepas>)
  TXiInternetRepas() { CreerIndex(true, {u"Date"}); }

 protected:
  ~TXiInternetRepas() override = default;
};
struct TypeInternetRelationRepasAliment {
  uint32_t Ident = 0;
  uint32_t NumeroInternetRepas = 0;
  uint32_t NumeroInternetAliment = 0;
};
TS_DECRIRE_RECORD(TypeInternetRelationRepasAliment,
                  (Ident, NumeroInternetRepas, NumeroInternetAliment))
// A food of a meal, once; both required.
class TXiInternetRelationRepasAliment
    : public TXiScoRelation<TypeInternetRelationRepasAliment,
                            &TypeInternetRelationRepasAliment::NumeroInternetRepas,
                            &TypeInternetRelationRepasAliment::NumeroInternetAliment> {
 public:
  TS_CLASSE(TXiInternetRelationRepasAliment, TXiSco<TypeInternetRelationRepasAliment>)
  explicit TXiInternetRelationRepasAliment(TXiClientServeur_* AAliments = nullptr,
                                           TXiClientServeur_* ARepas = nullptr)
      : TXiScoRelation(u"NumeroInternetRepas", u"NumeroInternetAliment", ARepas, AAliments) {}
  std::vector<uint32_t> ListerAlimentsDuRepas(uint32_t ARepas) { return ListerParPremier(ARepas); }
  std::vector<uint32_t> ListerRepasDeLAliment(uint32_t AAliment) {
    return ListerParSecond(AAliment);
  }

 protected:
  ~TXiInternetRelationRepasAliment() override = default;
};

// The kinds of web-publication settings; the base's tree uses Categorie,
// Cardinal, Boolean, String, Ensemble and Integer.
enum TypeHttpVariable : uint8_t {
  TypeHttpCategorie,
  TypeHttpCardinal,
  TypeHttpBoolean,
  TypeHttpString,
  TypeHttpColor,
  TypeHttpAlignment_Inutilise,
  TypeHttpFontStyles_Inutilise,
  TypeHttpDateTime,
  TypeHttpDomaine,
  TypeHttpTraduction,
  TypeHttpNote,
  TypeHttpEnsembleCardinal,
  TypeHttpLongNote,
  TypeHttpDouble,
  TypeHttpArrondi,
  TypeHttpEnsemble,
  TypeHttpIP,
  TypeHttpUrl,
  TypeHttpSetOf,
  TypeHttpDoubleNote,
  TypeHttpInteger,
  TypeHttpHtml,
  TypeHttpJSON,
  TypeHttpChaineBrute,
  TypeHttpElement,
  TypeHttpFichierBase64,
  TypeHttpEnsembleNombre
};
TS_DECRIRE_ENUM(TypeHttpVariable, TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean,
                TypeHttpString, TypeHttpColor, TypeHttpAlignment_Inutilise,
                TypeHttpFontStyles_Inutilise, TypeHttpDateTime, TypeHttpDomaine, TypeHttpTraduction,
                TypeHttpNote, TypeHttpEnsembleCardinal, TypeHttpLongNote, TypeHttpDouble,
                TypeHttpArrondi, TypeHttpEnsemble, TypeHttpIP, TypeHttpUrl, TypeHttpSetOf,
                TypeHttpDoubleNote, TypeHttpInteger, TypeHttpHtml, TypeHttpJSON,
                TypeHttpChaineBrute, TypeHttpElement, TypeHttpFichierBase64, TypeHttpEnsembleNombre)
static_assert(TypeHttpEnsembleNombre + 1 == 27 && TypeHttpEnsemble == 15 && TypeHttpInteger == 20);

// A node of the web-publication settings tree: IdentPere is the parent's
// Ident (0 for a root); (IdentPere, Nom, Indice) is unique.
struct TypePublicationSurInternet {
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;
  UString Nom;
  uint32_t Indice = 0;
  TypeHttpVariable TypeVariable = TypeHttpCategorie;
  UString Valeur;
  UString ValeurParDefaut;
  bool ValeurModifie = false;
  uint32_t Rang = 0;
  uint32_t RangParDefaut = 0;
  bool RangModifie = false;
  bool Publie = false;
  bool PublieParDefaut = false;
  bool PublieModifie = false;
};
TS_DECRIRE_RECORD(TypePublicationSurInternet, (Ident, IdentPere, Nom, Indice, TypeVariable, Valeur,
                                               ValeurParDefaut, ValeurModifie, Rang, RangParDefaut,
                                               RangModifie, Publie, PublieParDefaut, PublieModifie))

// The settings tree. Indexes: (IdentPere, Nom, Indice) unique, (IdentPere,
// Nom, Rang, Indice) the order of the children, IdentPere. A parent is
// designated by its Ident. The look-ups never fail: 0, false or an empty
// list. The stored links may loop (a node its own parent, a cycle): the
// walks list each node once.
class TXiPublicationSurInternet_Base : public TXiSco<TypePublicationSurInternet> {
 public:
  TS_CLASSE(TXiPublicationSurInternet_Base, TXiSco<TypePublicationSurInternet>)
  TXiPublicationSurInternet_Base();
  void DeclarerReferencements() override;

  // The node (APere, ANom, AIndice); with an empty name and index 0, the
  // node whose Ident is APere.
  uint32_t Trouver(uint32_t APere, const UString& ANom, uint32_t AIndice);
  bool EstPublie(uint32_t APere, const UString& ANom, uint32_t AIndice);
  bool EstPublieParIdent(uint32_t AIdent);
  uint32_t GetIndice(uint32_t APere, const UString& ANom, uint32_t AIndice);
  uint32_t GetIndiceParIdent(uint32_t AIdent);
  // The Ident of the node found when it is a category; 0 for a value.
  uint32_t GetIdentCategorie(uint32_t APere, const UString& ANom, uint32_t AIndice);
  // The children of APere named ANom (any when empty) of index AIndice (any
  // when 0), by rank; recursive: each child, matching or not, followed by
  // its descendants of that name, any index, depth first. APere itself and
  // a node already listed or followed are not met again.
  void ListerFils(uint32_t APere, const UString& ANom, std::vector<uint32_t>& AListe,
                  bool ARecursif, uint32_t AIndice = 0);
  // The tab nodes of a space, each followed by the tabs grouped under it;
  // empty for a space without its "Onglet" category.
  void ListerOnglets(TypeGenreEspace AEspace, std::vector<uint32_t>& AListe);

 protected:
  ~TXiPublicationSurInternet_Base() override = default;
  TIndexComparaison_* FIndexCle;
  TIndexComparaison_* FIndexFils;
  TIndexComparaison_* FIndexPere;

 private:
  const TypePublicationSurInternet* Noeud(uint32_t APere, const UString& ANom, uint32_t AIndice);
  const TypePublicationSurInternet* NoeudParIdent(uint32_t AIdent);
};

class TXiPublicationSurInternet : public TXiPublicationSurInternet_Base {
 public:
  TS_CLASSE(TXiPublicationSurInternet, TXiPublicationSurInternet_Base)
  TXiPublicationSurInternet() = default;

 protected:
  ~TXiPublicationSurInternet() override = default;
};

// The tabs of the web spaces, the names with a leading "_" kept. More values
// than one description list takes: given in two lists.
enum TypeGenreOngletInternet : uint8_t {
  Onglet_General_Racine,
  _Onglet_General_Accueil,
  Onglet_General_VieEtablissement,
  Onglet_General_Notes,
  Onglet_General_Bulletins,
  Onglet_General_VieScolaire,
  Onglet_General_MesDonnees,
  Onglet_Accueil,
  Onglet_Actualites,
  Onglet_Agenda,
  Onglet_Menus,
  Onglet_Vacances,
  Onglet_Releve,
  Onglet_Bulletin,
  Onglet_Orientation,
  Onglet_Saisie_Orientation,
  Onglet_EmploiDuTemps,
  Onglet_CahierDeTexte,
  Onglet_Remplacements,
  Onglet_Absences,
  Onglet_Dossier,
  Onglet_Compte,
  Onglet_CompteEleve,
  Onglet_Saisie_Notes,
  _Onglet_Saisie_Notes_Groupe,
  Onglet_Saisie_AppreciationsBulletin,
  _Onglet_Saisie_AppreciationsBulletin_Groupe,
  Onglet_Saisie_AppreciationsGenerales,
  Onglet_Saisie_CahierDeTextes,
  Onglet_Saisie_Absences,
  Onglet_Saisie_AppreciationsReleve,
  _Onglet_Saisie_AppreciationsReleve_Groupe,
  Onglet_General_Options_Generales,
  _Onglet_Telecharger_Malvero_Client,
  Onglet_FicheBrevet,
  Onglet_CompteGadget,
  Onglet_InfoMedicale,
  Onglet_EquipePedagogique,
  Onglet_GraphiqueResultat,
  Onglet_General_Resultats,
  Onglet_General_Orientations,
  Onglet_ConseilDeClasse,
  Onglet_Saisie_AppreciationDeFinDeStage,
  Onglet_General_DansLaClasse,
  Onglet_SuiviPluriannuel,
  Onglet_Competences_Releve,
  Onglet_InfoScolarite,
  Onglet_CahierDeTextes_Contenu,
  Onglet_CahierDeTextes_TravailAFaire,
  Onglet_InfosPerso,
  Onglet_B2I_ParEleve,
  Onglet_B2I_ParPilier,
  Onglet_General_Stage,
  Onglet_Saisie_AppreciationsBrevet_ParDiscipline,
  _Onglet_Envoi_Email_Etablissement,
  Onglet_General_Competences,
  Onglet_Evaluation,
  Onglet_General_Brevet,
  Onglet_General_EquipePedagogique,
  Onglet_General_EmploiDuTemps,
  Onglet_EmploiDuTempsClasse,
  Onglet_General_CahierDeTextes,
  Onglet_CahierDeTextesClasse,
  _Onglet_FicheScolaire,
  Onglet_ResultatClasses,
  Onglet_ListeEvaluation,
  Onglet_ListePersonnelEtablissement,
  Onglet_ListeEvaluationHistorique,
  Onglet_Punitions,
  Onglet_Entreprise,
  Onglet_Competences_Grille,
  Onglet_CahierDeTexte_Progression,
  Onglet_Dispenses,
  Onglet_AbsencesEtRetards,
  Onglet_SuivisAbsenceRetard,
  Onglet_Affectation_Progression,
  Onglet_Recapitulatif_Absences,
  Onglet_TrombinoscopeClasse,
  Onglet_Saisie_CarnetCorrespondance,
  Onglet_IManuels,
  _Onglet_IManuels,
  Onglet_EmploiDuTempsSalle,
  Onglet_General_Trombinoscope,
  Onglet_LivretScolaire,
  Onglet_General_QCM,
  Onglet_QCM_Saisie,
  Onglet_QCM_Bibliotheque,
  Onglet_QCM_Reponse,
  Onglet_CDT_TAF,
  Onglet_CDT_Contenu,
  Onglet_General_Rencontre,
  Onglet_Rencontre_Indisponibilites,
  Onglet_Rencontre_Desiderata,
  Onglet_CreneauxLibres,
  Onglet_Rencontre_Planning,
  Onglet_CDT_QCM,
  Onglet_QCM_BibliothequeNathan,
  Onglet_EmploiDuTempsProfesseur
};
BOOST_DESCRIBE_ENUM_BEGIN(TypeGenreOngletInternet)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeGenreOngletInternet, Onglet_General_Racine,
    _Onglet_General_Accueil, Onglet_General_VieEtablissement, Onglet_General_Notes,
    Onglet_General_Bulletins, Onglet_General_VieScolaire, Onglet_General_MesDonnees, Onglet_Accueil,
    Onglet_Actualites, Onglet_Agenda, Onglet_Menus, Onglet_Vacances, Onglet_Releve, Onglet_Bulletin,
    Onglet_Orientation, Onglet_Saisie_Orientation, Onglet_EmploiDuTemps, Onglet_CahierDeTexte,
    Onglet_Remplacements, Onglet_Absences, Onglet_Dossier, Onglet_Compte, Onglet_CompteEleve,
    Onglet_Saisie_Notes, _Onglet_Saisie_Notes_Groupe, Onglet_Saisie_AppreciationsBulletin,
    _Onglet_Saisie_AppreciationsBulletin_Groupe, Onglet_Saisie_AppreciationsGenerales,
    Onglet_Saisie_CahierDeTextes, Onglet_Saisie_Absences, Onglet_Saisie_AppreciationsReleve,
    _Onglet_Saisie_AppreciationsReleve_Groupe, Onglet_General_Options_Generales,
    _Onglet_Telecharger_Malvero_Client, Onglet_FicheBrevet, Onglet_CompteGadget,
    Onglet_InfoMedicale, Onglet_EquipePedagogique, Onglet_GraphiqueResultat,
    Onglet_General_Resultats, Onglet_General_Orientations, Onglet_ConseilDeClasse,
    Onglet_Saisie_AppreciationDeFinDeStage, Onglet_General_DansLaClasse, Onglet_SuiviPluriannuel,
    Onglet_Competences_Releve, Onglet_InfoScolarite, Onglet_CahierDeTextes_Contenu,
    Onglet_CahierDeTextes_TravailAFaire)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeGenreOngletInternet, Onglet_InfosPerso, Onglet_B2I_ParEleve,
    Onglet_B2I_ParPilier, Onglet_General_Stage, Onglet_Saisie_AppreciationsBrevet_ParDiscipline,
    _Onglet_Envoi_Email_Etablissement, Onglet_General_Competences, Onglet_Evaluation,
    Onglet_General_Brevet, Onglet_General_EquipePedagogique, Onglet_General_EmploiDuTemps,
    Onglet_EmploiDuTempsClasse, Onglet_General_CahierDeTextes, Onglet_CahierDeTextesClasse,
    _Onglet_FicheScolaire, Onglet_ResultatClasses, Onglet_ListeEvaluation,
    Onglet_ListePersonnelEtablissement, Onglet_ListeEvaluationHistorique, Onglet_Punitions,
    Onglet_Entreprise, Onglet_Competences_Grille, Onglet_CahierDeTexte_Progression,
    Onglet_Dispenses, Onglet_AbsencesEtRetards, Onglet_SuivisAbsenceRetard,
    Onglet_Affectation_Progression, Onglet_Recapitulatif_Absences, Onglet_TrombinoscopeClasse,
    Onglet_Saisie_CarnetCorrespondance, Onglet_IManuels, _Onglet_IManuels,
    Onglet_EmploiDuTempsSalle, Onglet_General_Trombinoscope, Onglet_LivretScolaire,
    Onglet_General_QCM, Onglet_QCM_Saisie, Onglet_QCM_Bibliotheque, Onglet_QCM_Reponse,
    Onglet_CDT_TAF, Onglet_CDT_Contenu, Onglet_General_Rencontre, Onglet_Rencontre_Indisponibilites,
    Onglet_Rencontre_Desiderata, Onglet_CreneauxLibres, Onglet_Rencontre_Planning, Onglet_CDT_QCM,
    Onglet_QCM_BibliothequeNathan, Onglet_EmploiDuTempsProfesseur)
BOOST_DESCRIBE_ENUM_END(TypeGenreOngletInternet)
inline const char16_t* NomTypeDecrit(TypeGenreOngletInternet*) {
  return u"TypeGenreOngletInternet";
}
static_assert(Onglet_EmploiDuTempsProfesseur + 1 == 98);

// The visits of one tab of a web space on one day (Date holds the day).
struct TypeStatsPageInternet {
  uint32_t Ident = 0;
  uint8_t Onglet = 0;
  TypeGenreEspace Espace = Espace_Commun;
  TDateTime Date;
  uint32_t NombreDAcces = 0;
  uint32_t NombreDeVisualisation = 0;
  TDateTime TempsSurPage;
};
TS_DECRIRE_RECORD(TypeStatsPageInternet,
                  (Ident, Onglet, Espace, Date, NombreDAcces, NombreDeVisualisation, TempsSurPage))
class TXiStatsPageInternet : public TXiSco<TypeStatsPageInternet> {
 public:
  TS_CLASSE(TXiStatsPageInternet, TXiSco<TypeStatsPageInternet>)
  TXiStatsPageInternet();
  // The first article of that tab, space and day (Date's whole part); 0
  // when none. Indexes: (Onglet, Espace, Date), (Espace, Date).
  uint32_t ChercherParJour(uint8_t AOnglet, TypeGenreEspace AEspace, TDateTime ADate);
  TIndexComparaison_* IndexOngletEspaceJour() const { return FIndexJour; }

 protected:
  ~TXiStatsPageInternet() override = default;

 private:
  TIndexComparaison_* FIndexJour;
  TIndexComparaison_* FIndexEspaceDate;
};

enum class TypeGenreReponseInternetInfosDiverses : uint8_t { Aucune, Textuelle, OuiNon, Enumere };
TS_DECRIRE_ENUM(TypeGenreReponseInternetInfosDiverses, Aucune, Textuelle, OuiNon, Enumere)
// A news item (with its optional question); NumeroIndividu is its author in
// the table of GenreIndividu.
struct TypeInternetInfosDiverses {
  uint32_t Ident = 0;
  uint32_t NumeroCategorie = 0;
  uint32_t NumeroEnumere = 0;
  UString Titre;
  UString TitreQuestion;
  UString Signataire;
  TypeGenreReponseInternetInfosDiverses GenreReponse =
      TypeGenreReponseInternetInfosDiverses::Aucune;
  TDateTime DateCreation;
  TDateTime DateDePublicationDebut;
  TDateTime DateDePublicationFin;
  bool InfoPubliee = false;
  UString TexteQuestion;
  uint32_t TailleReponse = 0;
  TypeListeInternetPublics ListePublics;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
TS_DECRIRE_RECORD(TypeInternetInfosDiverses,
                  (Ident, NumeroCategorie, NumeroEnumere, Titre, TitreQuestion, Signataire,
                   GenreReponse, DateCreation, DateDePublicationDebut, DateDePublicationFin,
                   InfoPubliee, TexteQuestion, TailleReponse, ListePublics, GenreIndividu,
                   NumeroIndividu))
// Indexes: NumeroEnumere, (DateDePublicationDebut, DateDePublicationFin),
// NumeroCategorie, (GenreIndividu, NumeroIndividu). The category is
// required; the author is found in the table of its genre, any number for
// GIA_Administratif.
class TXiInternetInfosDiverses : public TXiSco<TypeInternetInfosDiverses> {
 public:
  TS_CLASSE(TXiInternetInfosDiverses, TXiSco<TypeInternetInfosDiverses>)
  explicit TXiInternetInfosDiverses(TXiClientServeur_* ACategories = nullptr,
                                    TXiClientServeur_* AEnumeres = nullptr);
  void DeclarerReferencements() override;
  std::vector<uint32_t> ListerInfosDeCategorie(uint32_t ACategorie);
  std::vector<uint32_t> ListerInfosDEnumere(uint32_t AEnumere);
  std::vector<uint32_t> ListerInfosDAuteur(uint32_t AAuteur, TypeGenreIndividuAuteur AGenre);

 protected:
  ~TXiInternetInfosDiverses() override = default;
  TIndexComparaison_* FIndex[4];

 private:
  TXiClientServeur_* FCategories;
  TXiClientServeur_* FEnumeres;
};
struct TypeInternetRelationActualiteDocJointEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEtablissement = 0;
  uint32_t NumeroInternetActualite = 0;
};
TS_DECRIRE_RECORD(TypeInternetRelationActualiteDocJointEtablissement,
                  (Ident, NumeroDocJointEtablissement, NumeroInternetActualite))
// A document attached once to a news item; both required.
class TXiInternetRelationActualiteDocJointEtablissement
    : public TXiScoRelation<
          TypeInternetRelationActualiteDocJointEtablissement,
          &TypeInternetRelationActualiteDocJointEtablissement::NumeroDocJointEtablissement,
          &TypeInternetRelationActualiteDocJointEtablissement::NumeroInternetActualite> {
 public:
  TS_CLASSE(TXiInternetRelationActualiteDocJointEtablissement,
            TXiSco<TypeInternetRelationActualiteDocJointEtablissement>)
  explicit TXiInternetRelationActualiteDocJointEtablissement(
      TXiClientServeur_* ADocuments = nullptr, TXiClientServeur_* AActualites = nullptr)
      : TXiScoRelation(u"NumeroDocJointEtablissement", u"NumeroInternetActualite", ADocuments,
                       AActualites) {}
  std::vector<uint32_t> ListerActualitesDuDocument(uint32_t ADocument) {
    return ListerParPremier(ADocument);
  }
  std::vector<uint32_t> ListerDocumentsDeLActualite(uint32_t AActualite) {
    return ListerParSecond(AActualite);
  }

 protected:
  ~TXiInternetRelationActualiteDocJointEtablissement() override = default;
};

// A pupil's answer to a news item's question.
struct TypeInternetReponseQuest {
  uint32_t Ident = 0;
  uint32_t NumeroInternetInfosDiverses = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DateReponse;
  TypeDomaineHebdomadaire ReponseEnumere;
  UString TexteReponse;
  bool ReponseSurInternet = false;
};
TS_DECRIRE_RECORD(TypeInternetReponseQuest,
                  (Ident, NumeroInternetInfosDiverses, NumeroEleve, DateReponse, ReponseEnumere,
                   TexteReponse, ReponseSurInternet))
// A pupil answers a questionnaire once: (NumeroInternetInfosDiverses,
// NumeroEleve) unique, (NumeroEleve, NumeroInternetInfosDiverses); both
// required.
class TXiInternetReponseQuest
    : public TXiScoRelation<TypeInternetReponseQuest,
                            &TypeInternetReponseQuest::NumeroInternetInfosDiverses,
                            &TypeInternetReponseQuest::NumeroEleve> {
 public:
  TS_CLASSE(TXiInternetReponseQuest, TXiSco<TypeInternetReponseQuest>)
  explicit TXiInternetReponseQuest(TXiClientServeur_* AEleves = nullptr,
                                   TXiClientServeur_* AInfos = nullptr)
      : TXiScoRelation(u"NumeroInternetInfosDiverses", u"NumeroEleve", AInfos, AEleves) {}
  // In increasing questionnaire number.
  std::vector<uint32_t> ListerReponsesDeLEleve(uint32_t AEleve) { return ListerParSecond(AEleve); }
  // In increasing pupil number.
  std::vector<uint32_t> ListerReponsesALInfo(uint32_t AInfo) { return ListerParPremier(AInfo); }

 protected:
  ~TXiInternetReponseQuest() override = default;
};

// A news item's audience: NumeroPublic in the table of GenrePublic.
struct TypeInternetRelationActualitePublic {
  uint32_t Ident = 0;
  uint32_t NumeroInternetActualite = 0;
  uint32_t NumeroPublic = 0;
  TypeGenreInternetPublic GenrePublic = InternetPublic_Classe;
  bool ActualiteLu = false;
};
TS_DECRIRE_RECORD(TypeInternetRelationActualitePublic,
                  (Ident, NumeroInternetActualite, NumeroPublic, GenrePublic, ActualiteLu))
// An addressee receives an item once: (NumeroInternetActualite,
// GenrePublic, NumeroPublic) unique; (GenrePublic, NumeroPublic,
// NumeroInternetActualite); GenrePublic; NumeroInternetActualite. The item
// is required, and the addressee in the table of its genre (every genre has
// one).
class TXiInternetRelationActualitePublic : public TXiSco<TypeInternetRelationActualitePublic> {
 public:
  TS_CLASSE(TXiInternetRelationActualitePublic, TXiSco<TypeInternetRelationActualitePublic>)
  explicit TXiInternetRelationActualitePublic(TXiClientServeur_* AActualites = nullptr);
  void DeclarerReferencements() override;
  // In increasing item number.
  std::vector<uint32_t> ListerActualitesDuPublic(uint32_t APublic, TypeGenreInternetPublic AGenre);
  std::vector<uint32_t> ListerPublicsDeLActualite(uint32_t AActualite);

 protected:
  ~TXiInternetRelationActualitePublic() override = default;
  TIndexComparaison_* FIndex[4];

 private:
  TXiClientServeur_* FActualites;
};

// One event of the web agenda; NumeroRessourceAgenda is the council or the
// meeting it stands for, in the table of its Genre.
struct TypeInternetEvenement {
  uint32_t Ident = 0;
  bool SansHoraire = false;
  TColor Couleur = 0;
  bool Publie = false;
  TypeGenreInternetEvenement Genre = GIE_Autres;
  uint32_t NumeroRessourceAgenda = 0;
  UString Titre;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  TDateTime HeureDeDebut;
  TDateTime HeureDeFin;
  UString Commentaire;
  uint32_t IdentKIVSession = 0;  // kept as a number
  TypeListeInternetPublics ListePublics;
  // The author, in the table of GenreIndividu.
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  bool Verrouille = false;
};
TS_DECRIRE_RECORD(TypeInternetEvenement,
                  (Ident, SansHoraire, Couleur, Publie, Genre, NumeroRessourceAgenda, Titre,
                   DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, Commentaire, IdentKIVSession,
                   ListePublics, GenreIndividu, NumeroIndividu, Verrouille))

// Indexes: DateDeDebut, (Genre, DateDeDebut), IdentKIVSession, (Genre,
// NumeroRessourceAgenda), (GenreIndividu, NumeroIndividu). The council or
// meeting is found in the table of its genre, any number for GIE_Autres.
class TXiInternetEvenement : public TXiSco<TypeInternetEvenement> {
 public:
  TS_CLASSE(TXiInternetEvenement, TXiSco<TypeInternetEvenement>)
  TXiInternetEvenement();
  void DeclarerReferencements() override;
  // The colour of the events made for class councils (red 255, green 160,
  // blue 172).
  static TColor CouleurParDefaut() { return 11313407; }
  std::vector<uint32_t> ListerEvenementsDeRessource(uint32_t ARessource,
                                                    TypeGenreInternetEvenement AGenre);
  std::vector<uint32_t> ListerEvenementsDAuteur(uint32_t AAuteur, TypeGenreIndividuAuteur AGenre);
  // In increasing DateDeDebut.
  std::vector<uint32_t> ListerEvenementsDeGenre(TypeGenreInternetEvenement AGenre);

 protected:
  ~TXiInternetEvenement() override = default;
  TIndexComparaison_* FIndex[5];
};

struct TypeInternetRelationEvenementDocJointEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEtablissement = 0;
  uint32_t NumeroInternetEvenement = 0;
};
TS_DECRIRE_RECORD(TypeInternetRelationEvenementDocJointEtablissement,
                  (Ident, NumeroDocJointEtablissement, NumeroInternetEvenement))
// A document attached once to an event; both required.
class TXiInternetRelationEvenementDocJointEtablissement
    : public TXiScoRelation<
          TypeInternetRelationEvenementDocJointEtablissement,
          &TypeInternetRelationEvenementDocJointEtablissement::NumeroDocJointEtablissement,
          &TypeInternetRelationEvenementDocJointEtablissement::NumeroInternetEvenement> {
 public:
  TS_CLASSE(TXiInternetRelationEvenementDocJointEtablissement,
            TXiSco<TypeInternetRelationEvenementDocJointEtablissement>)
  explicit TXiInternetRelationEvenementDocJointEtablissement(
      TXiClientServeur_* ADocuments = nullptr, TXiClientServeur_* AEvenements = nullptr)
      : TXiScoRelation(u"NumeroDocJointEtablissement", u"NumeroInternetEvenement", ADocuments,
                       AEvenements) {}
  std::vector<uint32_t> ListerEvenementsDuDocument(uint32_t ADocument) {
    return ListerParPremier(ADocument);
  }
  std::vector<uint32_t> ListerDocumentsDeLEvenement(uint32_t AEvenement) {
    return ListerParSecond(AEvenement);
  }

 protected:
  ~TXiInternetRelationEvenementDocJointEtablissement() override = default;
};
// An event's audience: NumeroPublic in the table of GenrePublic.
struct TypeInternetRelationEvenementPublic {
  uint32_t Ident = 0;
  uint32_t NumeroInternetEvenement = 0;
  uint32_t NumeroPublic = 0;
  TypeGenreInternetPublic GenrePublic = InternetPublic_Classe;
};
TS_DECRIRE_RECORD(TypeInternetRelationEvenementPublic,
                  (Ident, NumeroInternetEvenement, NumeroPublic, GenrePublic))
// An addressee receives an event once: (NumeroInternetEvenement,
// GenrePublic, NumeroPublic) unique; (GenrePublic, NumeroPublic,
// NumeroInternetEvenement). The event is required, and the addressee in the
// table of its genre.
class TXiInternetRelationEvenementPublic : public TXiSco<TypeInternetRelationEvenementPublic> {
 public:
  TS_CLASSE(TXiInternetRelationEvenementPublic, TXiSco<TypeInternetRelationEvenementPublic>)
  explicit TXiInternetRelationEvenementPublic(TXiClientServeur_* AEvenements = nullptr);
  void DeclarerReferencements() override;
  // In increasing event number.
  std::vector<uint32_t> ListerEvenementsDuPublic(uint32_t APublic, TypeGenreInternetPublic AGenre);
  std::vector<uint32_t> ListerPublicsDeLEvenement(uint32_t AEvenement);

 protected:
  ~TXiInternetRelationEvenementPublic() override = default;
  TIndexComparaison_* FIndex[2];

 private:
  TXiClientServeur_* FEvenements;
};

}  // namespace tessaron
