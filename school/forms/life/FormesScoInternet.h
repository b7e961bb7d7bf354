// Stored forms of the web-publication tables (news items, their categories,
// answer lists and answers, agenda events, canteen menus and dishes, the
// links of news and events to their audience and to the school's attached
// documents) and of the outcomes of infirmary visits.
#pragma once

#include <cstdint>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoInternet.h"

namespace tessaron {

// Lays out the stored rows of the web-publication tables and infirmary outcomes, and converts them
// to and from the program's in-memory records. Each table pairs a plain record, described field by
// field through TS_DECRIRE_RECORD, with a class that binds that record to its memory type. Simple
// tables rely on the base conversion alone. Several others declare their references to other rows,
// and the current forms that hold a kind as a plain integer byte also add hooks that complete the
// conversion in both directions. Events and news items keep their older layouts too, which are
// read into the same memory type as the current one. The declaration functions expose the tables,
// and AjouterDeclarationsInternet adds them to a caller's list.
struct IServiceInternetCategorie;

// --- Dishes, menus, answer lists: fields copied.

struct TypeNetInternetAliment {
  uint32_t Ident = 0;
  UString Nom;
  // Held as the enumeration itself, unlike the event and audience kinds further down, which are
  // plain bytes. This class has no hook of its own, so nothing specific to this table examines the
  // value.
  TypeGenrePlat Plat = TypeGenrePlat::Entree;
};
// The list repeats the fields of the struct in declaration order, as the other descriptions in
// this header do. A field added to the struct but left out here would be absent from the
// description, so the two have to change together.
TS_DECRIRE_RECORD(TypeNetInternetAliment, (Ident, Nom, Plat))

class TNetInternetAliment : public TNetXiScoType<TypeInternetAliment, TypeNetInternetAliment> {
 public:
  // The using line below inherits the constructors of TFormeStockeeGenerique. C++ allows that from
  // a direct base alone, so TNetXiScoType must be another name for that template with TNetXiSco
  // filled in. The other current forms follow the same pattern.
  TS_CLASSE(TNetInternetAliment, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

struct TypeNetInternetEnumere {
  uint32_t Ident = 0;
  UString Nom;
  bool ChoixMultiple = false;
};
TS_DECRIRE_RECORD(TypeNetInternetEnumere, (Ident, Nom, ChoixMultiple))

class TNetInternetEnumere : public TNetXiScoType<TypeInternetEnumere, TypeNetInternetEnumere> {
 public:
  TS_CLASSE(TNetInternetEnumere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// One possible answer of an answer list. IdentEnumere ties it to its list, and RangAffiche is kept
// apart from Ident, so the display rank can change without changing the identifier that other rows
// may hold.
struct TypeNetInternetListeReponse {
  uint32_t Ident = 0;
  uint32_t IdentEnumere = 0;
  uint32_t RangAffiche = 0;
  UString Texte;
};
TS_DECRIRE_RECORD(TypeNetInternetListeReponse, (Ident, IdentEnumere, RangAffiche, Texte))

class TNetInternetListeReponse
    : public TNetXiScoType<TypeInternetListeReponse, TypeNetInternetListeReponse> {
 public:
  TS_CLASSE(TNetInternetListeReponse, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // IdentEnumere is the field at stake: it holds the identifier of a row in another table. The
  // answer list itself has no such field and therefore no override.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

struct TypeNetInternetRepas {
  uint32_t Ident = 0;
  TDateTime Date;
  UString Nom;
  bool Publie = false;
};
TS_DECRIRE_RECORD(TypeNetInternetRepas, (Ident, Date, Nom, Publie))

class TNetInternetRepas : public TNetXiScoType<TypeInternetRepas, TypeNetInternetRepas> {
 public:
  TS_CLASSE(TNetInternetRepas, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// One row joins one menu to one dish. A menu with three dishes takes three rows with the same
// IdentInternetRepas, and a dish served on several menus is stored once and linked again.
struct TypeNetInternetRelationRepasAliment {
  uint32_t Ident = 0;
  uint32_t IdentInternetRepas = 0;
  uint32_t IdentInternetAliment = 0;
};
TS_DECRIRE_RECORD(TypeNetInternetRelationRepasAliment,
                  (Ident, IdentInternetRepas, IdentInternetAliment))

class TNetInternetRelationRepasAliment
    : public TNetXiScoType<TypeInternetRelationRepasAliment, TypeNetInternetRelationRepasAliment> {
 public:
  TS_CLASSE(TNetInternetRelationRepasAliment, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Apart from its own identifier, this row consists of two references, one to the menu and one to
  // the dish.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- INTERNETCATEGORIE.

struct TypeNetInternetCategorie {
  uint32_t Ident = 0;
  // A record that nobody fills in counts as created by the user, not as one of the predefined
  // categories listed at the end of this header.
  TypeOrigineCreationInternetCategorie OrigineCreation = OCIC_Utilisateur;
  UString Nom;
  bool AvecReponse = false;
  bool Publiee = false;
  uint32_t IdentFichierExterne = 0;
};
TS_DECRIRE_RECORD(TypeNetInternetCategorie,
                  (Ident, OrigineCreation, Nom, AvecReponse, Publiee, IdentFichierExterne))

class TNetInternetCategorie
    : public TNetXiScoType<TypeInternetCategorie, TypeNetInternetCategorie> {
 public:
  TS_CLASSE(TNetInternetCategorie, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Concerns IdentFichierExterne, the one identifier in this record besides the row's own.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- INTERNETEVENEMENT. The kinds are stored as bytes so that a value
// outside the enumeration reaches the conversion and is reported there.

struct TypeNetInternetEvenementAvant21_0_0 {
  // Oldest event layout, with thirteen fields. It describes files that already exist, so its
  // fields, types and order must stay as they are; a new field belongs in the current record.
  uint32_t Ident = 0;
  UString Titre;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  TDateTime HeureDeDebut;
  TDateTime HeureDeFin;
  bool SansHoraire = false;
  TColor Couleur = 0;
  UString Commentaire;
  bool Publie = false;
  uint8_t Genre = 0;  // TypeGenreInternetEvenement
  uint32_t IdentKIVSession = 0;
  TypeListeInternetPublics ListePublics;
};
TS_DECRIRE_RECORD(TypeNetInternetEvenementAvant21_0_0,
                  (Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, SansHoraire,
                   Couleur, Commentaire, Publie, Genre, IdentKIVSession, ListePublics))

struct TypeNetInternetEvenementAvant24_0_0 {
  // Second event layout, with sixteen fields. The first thirteen repeat the older record in the
  // same order, and the author's kind, the author's identifier and the lock are appended after
  // them.
  uint32_t Ident = 0;
  UString Titre;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  TDateTime HeureDeDebut;
  TDateTime HeureDeFin;
  bool SansHoraire = false;
  TColor Couleur = 0;
  UString Commentaire;
  bool Publie = false;
  uint8_t Genre = 0;
  uint32_t IdentKIVSession = 0;
  TypeListeInternetPublics ListePublics;
  uint8_t GenreIndividu = 0;  // TypeGenreIndividuAuteur
  uint32_t IdentIndividu = 0;
  bool Verrouille = false;
};
TS_DECRIRE_RECORD(TypeNetInternetEvenementAvant24_0_0,
                  (Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, SansHoraire,
                   Couleur, Commentaire, Publie, Genre, IdentKIVSession, ListePublics,
                   GenreIndividu, IdentIndividu, Verrouille))

struct TypeNetInternetEvenement {
  // Current event layout, with seventeen fields: the sixteen of the previous one, then
  // IdentRessourceAgenda. Changing this record changes what is written, so the outgoing layout
  // needs its own struct and reading class, as was done for the two above.
  uint32_t Ident = 0;
  UString Titre;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  TDateTime HeureDeDebut;
  TDateTime HeureDeFin;
  bool SansHoraire = false;
  TColor Couleur = 0;
  UString Commentaire;
  bool Publie = false;
  // A plain integer can hold any value from 0 to 255. If a file contains 200 and no event kind has
  // that value, the 200 arrives intact in the reading hook, which can compare it with the valid
  // range before turning it into the enumeration.
  uint8_t Genre = 0;
  uint32_t IdentKIVSession = 0;
  TypeListeInternetPublics ListePublics;
  // Says what sort of person IdentIndividu designates, so the two fields have to be read and
  // written together.
  uint8_t GenreIndividu = 0;
  uint32_t IdentIndividu = 0;
  bool Verrouille = false;
  uint32_t IdentRessourceAgenda = 0;
};
TS_DECRIRE_RECORD(TypeNetInternetEvenement,
                  (Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, SansHoraire,
                   Couleur, Commentaire, Publie, Genre, IdentKIVSession, ListePublics,
                   GenreIndividu, IdentIndividu, Verrouille, IdentRessourceAgenda))

class TNetInternetEvenement
    : public TNetXiScoType<TypeInternetEvenement, TypeNetInternetEvenement> {
 public:
  // DeclarerReferences is not overridden here, in contrast to the link tables. Any treatment of
  // IdentKIVSession, IdentIndividu or IdentRessourceAgenda that is particular to events therefore
  // belongs in the two hooks below.
  TS_CLASSE(TNetInternetEvenement, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Completes m from the stored record s, which stays unchanged. The byte kinds become
  // enumerations here, and a value outside its enumeration is reported through AErreur, which is
  // passed by reference so that the hook can set it.
  void ApresConversionDepuisNet(const TypeNetInternetEvenement& s, TypeInternetEvenement& m,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  // Counterpart of the reading hook: m is the source and s the record being prepared for storage.
  // A change to how one hook treats a kind or an identifier has to be matched in the other, or a
  // row would not survive being written and read back.
  void ApresConversionVersNet(const TypeInternetEvenement& m, TypeNetInternetEvenement& s,
                              IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

// Read as the current form without the agenda resource (left as it is).
class TNetInternetEvenementAvant24_0_0
    : public TNetXiScoTypeAncien<TypeInternetEvenement, TypeNetInternetEvenementAvant24_0_0> {
 public:
  // Old forms inherit their constructors from TFormeStockeeAncienne, the base behind
  // TNetXiScoTypeAncien. This one overrides the reading hook and has no writing hook, because new
  // rows use the seventeen-field record.
  TS_CLASSE(TNetInternetEvenementAvant24_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  // The stored record has no agenda resource, so m keeps the one it had before the call. A caller
  // that reuses a filled m will find the earlier resource still in it, while a fresh m keeps its
  // initial value.
  void ApresConversionDepuisNet(const TypeNetInternetEvenementAvant24_0_0& s,
                                TypeInternetEvenement& m, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
};

// No author in these files: the administration's, unlocked, in every mode.
class TNetInternetEvenementAvant21_0_0
    : public TNetXiScoTypeAncien<TypeInternetEvenement, TypeNetInternetEvenementAvant21_0_0> {
 public:
  TS_CLASSE(TNetInternetEvenementAvant21_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // Takes untyped pointers: AStocke must point to a record in the thirteen-field layout and
  // AMemoire to a TypeInternetEvenement, since the compiler cannot check either. This is the one
  // form in the header that replaces the whole conversion as well as the hook, which goes with the
  // rule that the author and the lock are set whatever AMode is.
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override;

 protected:
  // The thirteen-field record ends at ListePublics and has nothing to copy into the author and
  // lock of m, so these must be given fixed values.
  void ApresConversionDepuisNet(const TypeNetInternetEvenementAvant21_0_0&,
                                TypeInternetEvenement& m, IPtr<IErreur>&, int32_t) override;
};

// --- INTERNETINFOSDIVERSES.

struct TypeNetInternetInfosDiversesNebrixAvant21_0_0 {
  // Earlier news layout, with fourteen fields, kept unchanged for the files that use it. The
  // current record repeats these fields in the same order and adds the author's kind and
  // identifier.
  uint32_t Ident = 0;
  uint32_t IdentCategorie = 0;
  uint32_t IdentEnumere = 0;
  UString Titre;
  UString TitreQuestion;
  UString Signataire;
  // Four bytes wide here and in the current record, whereas the author's kind takes one byte.
  // Narrowing it would alter the stored layout.
  uint32_t GenreReponse = 0;  // TypeGenreReponseInternetInfosDiverses
  TDateTime DateCreation;
  TDateTime DateDePublicationDebut;
  TDateTime DateDePublicationFin;
  bool InfoPubliee = false;
  UString TexteQuestion;
  uint32_t TailleReponse = 0;
  TypeListeInternetPublics ListePublics;
};
TS_DECRIRE_RECORD(TypeNetInternetInfosDiversesNebrixAvant21_0_0,
                  (Ident, IdentCategorie, IdentEnumere, Titre, TitreQuestion, Signataire,
                   GenreReponse, DateCreation, DateDePublicationDebut, DateDePublicationFin,
                   InfoPubliee, TexteQuestion, TailleReponse, ListePublics))

struct TypeNetInternetInfosDiverses {
  uint32_t Ident = 0;
  uint32_t IdentCategorie = 0;
  uint32_t IdentEnumere = 0;
  UString Titre;
  UString TitreQuestion;
  UString Signataire;
  uint32_t GenreReponse = 0;
  TDateTime DateCreation;
  TDateTime DateDePublicationDebut;
  TDateTime DateDePublicationFin;
  bool InfoPubliee = false;
  UString TexteQuestion;
  uint32_t TailleReponse = 0;
  TypeListeInternetPublics ListePublics;
  // Initialised to 0, as is IdentIndividu. Together they name the author: the kind tells how the
  // identifier is to be understood.
  uint8_t GenreIndividu = 0;  // TypeGenreIndividuAuteur
  uint32_t IdentIndividu = 0;
};
TS_DECRIRE_RECORD(TypeNetInternetInfosDiverses,
                  (Ident, IdentCategorie, IdentEnumere, Titre, TitreQuestion, Signataire,
                   GenreReponse, DateCreation, DateDePublicationDebut, DateDePublicationFin,
                   InfoPubliee, TexteQuestion, TailleReponse, ListePublics, GenreIndividu,
                   IdentIndividu))

// The category (required) and the answer list of a news item.
void ReferencesInternetInfosDiverses(std::vector<TReferenceStockee>& ARefs);

// Uses both mechanisms: declared references for the category and the answer list, whose tables are
// fixed, and hooks for the fields that depend on a kind.
class TNetInternetInfosDiverses
    : public TNetXiScoType<TypeInternetInfosDiverses, TypeNetInternetInfosDiverses> {
 public:
  TS_CLASSE(TNetInternetInfosDiverses, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Delegates to the function shared with the older form, so that both layouts treat the category
  // as required and the answer list alike. This works because both records name these fields
  // IdentCategorie and IdentEnumere.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesInternetInfosDiverses(r);
  }
  // Deals with the author fields that the older news layout lacks, and with the kinds stored as
  // integers, which may hold values outside their enumerations.
  void ApresConversionDepuisNet(const TypeNetInternetInfosDiverses& s, TypeInternetInfosDiverses& m,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  // Writes the same author and kind fields in the opposite direction, and must remain the inverse
  // of the reading hook.
  void ApresConversionVersNet(const TypeInternetInfosDiverses& m, TypeNetInternetInfosDiverses& s,
                              IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

// No author in these files: the administration's.
class TNetInternetInfosDiversesNebrixAvant21_0_0
    : public TNetXiScoTypeAncien<TypeInternetInfosDiverses,
                                 TypeNetInternetInfosDiversesNebrixAvant21_0_0> {
 public:
  TS_CLASSE(TNetInternetInfosDiversesNebrixAvant21_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  // Without this override, the identifiers of rows read from older files would not get the
  // treatment given to current ones.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesInternetInfosDiverses(r);
  }
  // Supplies the author that the fourteen-field record does not carry. Unlike the oldest event
  // form, this class does not replace ConvertirEnMemoire and relies on this hook.
  void ApresConversionDepuisNet(const TypeNetInternetInfosDiversesNebrixAvant21_0_0& s,
                                TypeInternetInfosDiverses& m, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
};

// --- The links of news items and events to documents and audiences.

struct TypeNetInternetRelationActualiteDocJointEtablissement {
  uint32_t Ident = 0;
  uint32_t IdentDocJointEtablissement = 0;
  // Identifies a news item, the same kind of row that the answers table calls
  // IdentInternetInfosDiverses. The two names refer to one table.
  uint32_t IdentInternetActualite = 0;
};
TS_DECRIRE_RECORD(TypeNetInternetRelationActualiteDocJointEtablissement,
                  (Ident, IdentDocJointEtablissement, IdentInternetActualite))

class TNetInternetRelationActualiteDocJointEtablissement
    : public TNetXiScoType<TypeInternetRelationActualiteDocJointEtablissement,
                           TypeNetInternetRelationActualiteDocJointEtablissement> {
 public:
  TS_CLASSE(TNetInternetRelationActualiteDocJointEtablissement, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Covers the attached document and the news item. The row has no other content, so it means
  // nothing if either end is lost.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Same shape as the link above, with an event in place of the news item.
struct TypeNetInternetRelationEvenementDocJointEtablissement {
  uint32_t Ident = 0;
  uint32_t IdentDocJointEtablissement = 0;
  uint32_t IdentInternetEvenement = 0;
};
TS_DECRIRE_RECORD(TypeNetInternetRelationEvenementDocJointEtablissement,
                  (Ident, IdentDocJointEtablissement, IdentInternetEvenement))

class TNetInternetRelationEvenementDocJointEtablissement
    : public TNetXiScoType<TypeInternetRelationEvenementDocJointEtablissement,
                           TypeNetInternetRelationEvenementDocJointEtablissement> {
 public:
  TS_CLASSE(TNetInternetRelationEvenementDocJointEtablissement, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Links a news item to one member of its audience. IdentPublic has no meaning without GenrePublic:
// 12 under one kind and 12 under another are rows of different tables, so the kind must be known
// before the identifier can be translated.
struct TypeNetInternetRelationActualitePublic {
  uint32_t Ident = 0;
  uint32_t IdentInternetActualite = 0;
  uint32_t IdentPublic = 0;
  uint8_t GenrePublic = 0;  // TypeGenreInternetPublic
  // Kept on the link and not on the news item, so each audience member has a separate read mark.
  // Event links have no such field.
  bool ActualiteLu = false;
};
TS_DECRIRE_RECORD(TypeNetInternetRelationActualitePublic,
                  (Ident, IdentInternetActualite, IdentPublic, GenrePublic, ActualiteLu))

// The audience translated, required, in the table of its kind (every kind).
class TNetInternetRelationActualitePublic
    : public TNetXiScoType<TypeInternetRelationActualitePublic,
                           TypeNetInternetRelationActualitePublic> {
 public:
  TS_CLASSE(TNetInternetRelationActualitePublic, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Suits the news item, whose table is the same for every row. The table of IdentPublic changes
  // from row to row with GenrePublic, which is why the audience is translated in the hooks.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Turns GenrePublic into its enumeration and finds the audience in the matching table. As the
  // audience is required, a failed translation is an error to report in AErreur, not an empty
  // link.
  void ApresConversionDepuisNet(const TypeNetInternetRelationActualitePublic& s,
                                TypeInternetRelationActualitePublic& m, IPtr<IErreur>& AErreur,
                                int32_t) override;
  // Translates the audience from memory to storage, using the kind held in m to choose the table.
  void ApresConversionVersNet(const TypeInternetRelationActualitePublic& m,
                              TypeNetInternetRelationActualitePublic& s, IPtr<IErreur>& AErreur,
                              uint32_t, int32_t) override;
};

struct TypeNetInternetRelationEvenementPublic {
  uint32_t Ident = 0;
  uint32_t IdentInternetEvenement = 0;
  uint32_t IdentPublic = 0;
  // Decides more than the table to search: for events it also decides whether IdentPublic is kept
  // at all.
  uint8_t GenrePublic = 0;
};
TS_DECRIRE_RECORD(TypeNetInternetRelationEvenementPublic,
                  (Ident, IdentInternetEvenement, IdentPublic, GenrePublic))

// The audience translated, required, for classes, groups, teachers,
// inspectors and staff only; the other kinds keep none, silently.
class TNetInternetRelationEvenementPublic
    : public TNetXiScoType<TypeInternetRelationEvenementPublic,
                           TypeNetInternetRelationEvenementPublic> {
 public:
  TS_CLASSE(TNetInternetRelationEvenementPublic, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // For the five kinds that are kept, a missing audience is an error. For another kind the link
  // ends up without an audience and AErreur is not set, so an empty audience alone does not prove
  // that the conversion failed.
  void ApresConversionDepuisNet(const TypeNetInternetRelationEvenementPublic& s,
                                TypeInternetRelationEvenementPublic& m, IPtr<IErreur>& AErreur,
                                int32_t) override;
  // Applies the same five-kind rule when writing. Accepting a further kind means changing both
  // hooks, otherwise its audience would be dropped in one direction.
  void ApresConversionVersNet(const TypeInternetRelationEvenementPublic& m,
                              TypeNetInternetRelationEvenementPublic& s, IPtr<IErreur>& AErreur,
                              uint32_t, int32_t) override;
};

// --- INTERNETREPONSEQUEST.

struct TypeNetInternetReponseQuest {
  // One pupil's reply to one news item, with the chosen answers and the free text side by side in
  // the same row.
  uint32_t Ident = 0;
  uint32_t IdentInternetInfosDiverses = 0;
  uint32_t IdentEleve = 0;
  TDateTime DateReponse;
  // Seven bytes give 56 bits, so one reply can tell apart at most 56 answers. A set of bits also
  // lets a single row record several choices, as a list with ChoixMultiple requires: choosing
  // answers 2 and 5 sets bits 2 and 5.
  TypeDomaineHebdomadaire ReponseEnumere;  // 7 bytes, bit n for answer n
  UString TexteReponse;
  bool ReponseSurInternet = false;
};
TS_DECRIRE_RECORD(TypeNetInternetReponseQuest,
                  (Ident, IdentInternetInfosDiverses, IdentEleve, DateReponse, ReponseEnumere,
                   TexteReponse, ReponseSurInternet))

class TNetInternetReponseQuest
    : public TNetXiScoType<TypeInternetReponseQuest, TypeNetInternetReponseQuest> {
 public:
  TS_CLASSE(TNetInternetReponseQuest, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Concerns the news item being answered and the pupil who answers.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- ISSUEINTERVENTIONINFIRMERIE.

struct TypeNetIssueInterventionInfirmerie {
  uint32_t Ident = 0;
  // As with categories, an unfilled record counts as created by the user and not as a predefined
  // outcome.
  TypeOrigineCreationIssueInterventionInfirmerie OrigineCreation = OCIII_Utilisateur;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetIssueInterventionInfirmerie, (Ident, OrigineCreation, Libelle))

class TNetIssueInterventionInfirmerie
    : public TNetXiScoType<TypeIssueInterventionInfirmerie, TypeNetIssueInterventionInfirmerie> {
 public:
  TS_CLASSE(TNetIssueInterventionInfirmerie, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- Declarations.
const TDeclarationTableStockee& DeclarationInternetAliment();
// These functions return references to constant declarations, so callers neither modify nor delete
// them. The list built below holds pointers of the same type, which stay usable only as long as
// the declarations exist.
const TDeclarationTableStockee& DeclarationInternetCategorie();
const TDeclarationTableStockee& DeclarationInternetEnumere();
const TDeclarationTableStockee& DeclarationInternetEvenement();
const TDeclarationTableStockee& DeclarationInternetInfosDiverses();
const TDeclarationTableStockee& DeclarationInternetListeReponse();
const TDeclarationTableStockee& DeclarationInternetRelationActualiteDocJointEtablissement();
const TDeclarationTableStockee& DeclarationInternetRelationActualitePublic();
const TDeclarationTableStockee& DeclarationInternetRelationEvenementDocJointEtablissement();
const TDeclarationTableStockee& DeclarationInternetRelationEvenementPublic();
const TDeclarationTableStockee& DeclarationInternetRelationRepasAliment();
const TDeclarationTableStockee& DeclarationInternetRepas();
const TDeclarationTableStockee& DeclarationInternetReponseQuest();
// The one declaration here outside web publication. It comes after the others in the combined
// list, and a new web table should be placed before it to keep that order.
const TDeclarationTableStockee& DeclarationIssueInterventionInfirmerie();
// The web-publication tables and the infirmary outcomes, in that order.
void AjouterDeclarationsInternet(std::vector<const TDeclarationTableStockee*>& AListe);

// The table that ABase associates with an event genre; none without one.
TXiClientServeur_* TableDuGenreInternetEvenement(TBaseXi* ABase, TypeGenreInternetEvenement AGenre);
// The base's news-category service, when its proxy list declares it.
IPtr<IServiceInternetCategorie> GetServiceInternetCategorie(const TBaseXi* ABase);

// The predefined news categories and their built-in JPEG pictures.
struct TInternetCategoriePredefinie {
  TypeOrigineCreationInternetCategorie Origine;
  // A bare pointer, like Image: the struct neither copies nor frees the text, which must outlive
  // the entry.
  const char16_t* Nom;
  // The name to give to ImageJPEGIntegree. A misspelt one produces an empty byte vector, so
  // callers should test for emptiness before storing the picture.
  const char16_t* Image;  // resource name
};
// The size is part of the declaration. Adding a category means changing the 4 here and in the
// definition together, and code that includes this header can loop over the array because its
// length is known.
extern const TInternetCategoriePredefinie KInternetCategoriesPredefinies[4];
// The bytes of the built-in JPEG picture of that name; empty when unknown.
std::vector<uint8_t> ImageJPEGIntegree(const UString& ANom);

// The predefined infirmary outcomes.
struct TIssueInterventionInfirmeriePredefinie {
  // Carries the same enumeration as OrigineCreation in the stored record, which is how a stored
  // outcome can be matched to its predefined entry even if its label differs.
  TypeOrigineCreationIssueInterventionInfirmerie Origine;
  const char16_t* Libelle;
};
// Three entries, with the length fixed here as for the categories, so the definition has to agree
// with it.
extern const TIssueInterventionInfirmeriePredefinie KIssuesInterventionInfirmeriePredefinies[3];

}  // namespace tessaron
