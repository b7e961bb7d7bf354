// The web-publication tables: news and their categories, audiences, answers
// and attached documents, the agenda's events, menus and meals, the
// publication settings and the pages' statistics.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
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

enum class TypeGenrePlat : uint8_t { Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage };
TS_DECRIRE_ENUM(TypeGenrePlat, Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage)
struct TypeInternetAliment {
  uint32_t Ident = 0;
  UString Nom;
  TypeGenrePlat Plat = TypeGenrePlat::Entree;
};
TS_DECRIRE_RECORD(TypeInternetAliment, (Ident, Nom, Plat))
TS_TABLE_SCO_CHAMPS(InternetAliment)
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
TS_TABLE_SCO_CHAMPS(InternetCategorie)
struct TypeInternetEnumere {
  uint32_t Ident = 0;
  UString Nom;
  bool ChoixMultiple = false;
};
TS_DECRIRE_RECORD(TypeInternetEnumere, (Ident, Nom, ChoixMultiple))
TS_TABLE_SCO_CHAMPS(InternetEnumere)
struct TypeInternetListeReponse {
  uint32_t Ident = 0;
  uint32_t NumeroEnumere = 0;
  uint32_t RangAffiche = 0;
  UString Texte;
};
TS_DECRIRE_RECORD(TypeInternetListeReponse, (Ident, NumeroEnumere, RangAffiche, Texte))
TS_TABLE_SCO_CHAMPS(InternetListeReponse)
struct TypeInternetRepas {
  uint32_t Ident = 0;
  TDateTime Date;
  UString Nom;
  bool Publie = false;
};
TS_DECRIRE_RECORD(TypeInternetRepas, (Ident, Date, Nom, Publie))
TS_TABLE_SCO_CHAMPS(InternetRepas)
struct TypeInternetRelationRepasAliment {
  uint32_t Ident = 0;
  uint32_t NumeroInternetRepas = 0;
  uint32_t NumeroInternetAliment = 0;
};
TS_DECRIRE_RECORD(TypeInternetRelationRepasAliment, (Ident, NumeroInternetRepas, NumeroInternetAliment))
TS_TABLE_SCO_CHAMPS(InternetRelationRepasAliment)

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
TS_DECRIRE_RECORD(TypePublicationSurInternet, (Ident, IdentPere, Nom, Indice, TypeVariable, Valeur, ValeurParDefaut, ValeurModifie, Rang, RangParDefaut, RangModifie, Publie, PublieParDefaut, PublieModifie))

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
  TypeGenreReponseInternetInfosDiverses GenreReponse = TypeGenreReponseInternetInfosDiverses::Aucune;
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
                  (Ident, NumeroCategorie, NumeroEnumere, Titre, TitreQuestion, Signataire, GenreReponse,
                   DateCreation, DateDePublicationDebut, DateDePublicationFin, InfoPubliee, TexteQuestion,
                   TailleReponse, ListePublics, GenreIndividu, NumeroIndividu))
TS_TABLE_SCO_CHAMPS(InternetInfosDiverses)
struct TypeInternetRelationActualiteDocJointEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEtablissement = 0;
  uint32_t NumeroInternetActualite = 0;
};
TS_DECRIRE_RECORD(TypeInternetRelationActualiteDocJointEtablissement,
                  (Ident, NumeroDocJointEtablissement, NumeroInternetActualite))
TS_TABLE_SCO_CHAMPS(InternetRelationActualiteDocJointEtablissement)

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
TS_DECRIRE_RECORD(TypeInternetReponseQuest, (Ident, NumeroInternetInfosDiverses, NumeroEleve, DateReponse,
                                             ReponseEnumere, TexteReponse, ReponseSurInternet))
TS_TABLE_SCO_CHAMPS(InternetReponseQuest)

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
TS_TABLE_SCO_CHAMPS(InternetRelationActualitePublic)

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
                  (Ident, SansHoraire, Couleur, Publie, Genre, NumeroRessourceAgenda, Titre, DateDeDebut,
                   DateDeFin, HeureDeDebut, HeureDeFin, Commentaire, IdentKIVSession, ListePublics,
                   GenreIndividu, NumeroIndividu, Verrouille))

class TXiInternetEvenement : public TXiSco<TypeInternetEvenement> {
 public:
  TS_CLASSE(TXiInternetEvenement, TXiSco<TypeInternetEvenement>)
  TXiInternetEvenement() = default;

 protected:
  ~TXiInternetEvenement() override = default;
};

struct TypeInternetRelationEvenementDocJointEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEtablissement = 0;
  uint32_t NumeroInternetEvenement = 0;
};
TS_DECRIRE_RECORD(TypeInternetRelationEvenementDocJointEtablissement,
                  (Ident, NumeroDocJointEtablissement, NumeroInternetEvenement))
TS_TABLE_SCO_CHAMPS(InternetRelationEvenementDocJointEtablissement)
// An event's audience: NumeroPublic in the table of GenrePublic.
struct TypeInternetRelationEvenementPublic {
  uint32_t Ident = 0;
  uint32_t NumeroInternetEvenement = 0;
  uint32_t NumeroPublic = 0;
  TypeGenreInternetPublic GenrePublic = InternetPublic_Classe;
};
TS_DECRIRE_RECORD(TypeInternetRelationEvenementPublic,
                  (Ident, NumeroInternetEvenement, NumeroPublic, GenrePublic))
TS_TABLE_SCO_CHAMPS(InternetRelationEvenementPublic)

}  // namespace tessaron
