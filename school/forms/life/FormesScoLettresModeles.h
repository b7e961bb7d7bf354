// Stored forms of the sent letters, the letter and mail templates, the
// places of pupil files, the first languages, the internship supervisors,
// the contact media, the notes on pupils, the trades and the orientation
// models.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "database/NetBaseUTI.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/interfaces/core/SousEnregistrementsStockes.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

// Converts the life tables between the records held in memory and those written to a file. Each
// table pairs a plain stored struct, whose fields TS_DECRIRE_RECORD lists, with a form class;
// hooks then handle what a plain field copy cannot, such as numbers that become enumerations or
// identifiers whose table depends on another field. Where an older layout differs or needs repair,
// a second form reads it into the same memory record, sometimes leaving the last step to an action
// run after the read. The declaration functions describe the tables, and one call appends them to
// a list.
struct IServiceLieuDossier;
struct IServiceModeleOrientation;
class TListeProxiesServicesInvocables;

// The table of a person kind of a letter (GI_Professeur .. GI_ResponsableEntreprise);
// none for the other kinds, whose numbers are not translated.
TXiClientServeur_* TableDeGenreIndividu(TBaseXi* ABase, int32_t AGenre);

// --- LETTREENVOYEE. The kinds, category and origins are stored as Integers.

struct TypeNetLettreEnvoyeeCP {
  uint32_t Ident = 0;
  // Signed and wider than the enumeration in memory, so a file can carry a number that matches no
  // kind; the read hook has to settle that before the value is used.
  int32_t GenreDestinataire = 0;
  // The name travels as text beside the identifier, so it stays readable even when the identifier
  // leads to no record.
  UString NomDestinataire;
  // Has no meaning without GenreDestinataire: the same number designates different people in
  // different tables. IdentCible depends on GenreCible in the same way.
  uint32_t IdentDestinataire = 0;
  int32_t GenreCible = 0;
  UString NomCible;
  UString NomClasseCible;
  uint32_t IdentCible = 0;
  int32_t Categorie = 0;
  TDateTime DateEnvoi;
  uint32_t IdentFichierExterne = 0;
  UString LibelleLettreType;
  uint32_t IdentLettreType = 0;
  TypeProduitMessage ProduitEnvoyeur = PCV_NONASSIGNE;
  uint32_t IdentEntete = 0;
  TypeMediaLettreEnvoyee Media;
};
// Names the same fields as the struct, in the same order. A field added to the struct alone would
// be absent from this description, so change both together.
TS_DECRIRE_RECORD(TypeNetLettreEnvoyeeCP,
                  (Ident, GenreDestinataire, NomDestinataire, IdentDestinataire, GenreCible,
                   NomCible, NomClasseCible, IdentCible, Categorie, DateEnvoi, IdentFichierExterne,
                   LibelleLettreType, IdentLettreType, ProduitEnvoyeur, IdentEntete, Media))

class TNetLettreEnvoyeeCP : public TNetXiTransType<TypeLettreEnvoyee, TypeNetLettreEnvoyeeCP> {
 public:
  // Leaves the recipient and target identifiers to the derived form, since their table is known
  // only once the kind has been read.
  TS_CLASSE(TNetLettreEnvoyeeCP, TNetXiTrans)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetLettreEnvoyeeCP& s, TypeLettreEnvoyee& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
  void ApresConversionVersNet(const TypeLettreEnvoyee& m, TypeNetLettreEnvoyeeCP& s,
                              IPtr<IErreur>& e, uint32_t, int32_t) override;
};

// Translates the recipient and the target in the table of their kind.
class TNetLettreEnvoyee : public TNetLettreEnvoyeeCP {
 public:
  TS_CLASSE(TNetLettreEnvoyee, TNetLettreEnvoyeeCP)
  using TNetLettreEnvoyeeCP::TNetLettreEnvoyeeCP;

 protected:
  // Replaces the parent's hook of the same name, so the parent's own conversions run for this form
  // only if this body calls them. The same holds for the writing hook below.
  void ApresConversionDepuisNet(const TypeNetLettreEnvoyeeCP& s, TypeLettreEnvoyee& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
  // The inverse of the reading hook: both must pick the table from the same kind, or a letter
  // written and read back would point to another person.
  void ApresConversionVersNet(const TypeLettreEnvoyee& m, TypeNetLettreEnvoyeeCP& s,
                              IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) override;
};

// --- LETTRETYPE.

struct TypeNetLettreTypeCP {
  uint32_t Ident = 0;
  // Held as a plain number, like Categorie, GenreDestinataire and GenreCible below; each has an
  // enumeration in memory.
  int32_t OrigineCreation = 0;
  UString Libelle;
  int32_t Categorie = 0;
  uint32_t IdentLettreTypeSuivante = 0;
  uint32_t DelaiLettreTypeSuivante = 0;
  uint32_t IdentFichierExterne = 0;
  TDateTime DateCreation;
  int32_t GenreDestinataire = 0;
  int32_t GenreCible = 0;
  bool ProposeeParDefaut = false;
  TypeProduitsMessage ProduitsUtilisateurs;
  // Values 0 and 2 together are stored as 1 + 4 = 5, and an empty set as 0. The word has 32 bits,
  // so a value numbered 32 or more would have no place in it.
  uint32_t OptionsVisibilite = 0;  // bit n = value n
  bool FichierPresent = false;
  uint32_t IdentEntete = 0;
};
TS_DECRIRE_RECORD(TypeNetLettreTypeCP,
                  (Ident, OrigineCreation, Libelle, Categorie, IdentLettreTypeSuivante,
                   DelaiLettreTypeSuivante, IdentFichierExterne, DateCreation, GenreDestinataire,
                   GenreCible, ProposeeParDefaut, ProduitsUtilisateurs, OptionsVisibilite,
                   FichierPresent, IdentEntete))
// The older records hold the current fields.
struct TypeNetLettreTypeQRVAvant23_0_0 : TypeNetLettreTypeCP {};
// The type is empty but distinct, which lets the older form have its own description. Its fields
// come by inheritance: a field added to TypeNetLettreTypeCP also appears in this struct, while
// this list must keep to what the older files hold.
TS_DECRIRE_RECORD(TypeNetLettreTypeQRVAvant23_0_0,
                  (Ident, OrigineCreation, Libelle, Categorie, IdentLettreTypeSuivante,
                   DelaiLettreTypeSuivante, IdentFichierExterne, DateCreation, GenreDestinataire,
                   GenreCible, ProposeeParDefaut, ProduitsUtilisateurs, OptionsVisibilite,
                   FichierPresent, IdentEntete))
struct TypeNetLettreTypeSCOAvant24_0_0 : TypeNetLettreTypeCP {};
// Same fields again under a third type, so that each older form is tied to its own record and can
// apply its own corrections.
TS_DECRIRE_RECORD(TypeNetLettreTypeSCOAvant24_0_0,
                  (Ident, OrigineCreation, Libelle, Categorie, IdentLettreTypeSuivante,
                   DelaiLettreTypeSuivante, IdentFichierExterne, DateCreation, GenreDestinataire,
                   GenreCible, ProposeeParDefaut, ProduitsUtilisateurs, OptionsVisibilite,
                   FichierPresent, IdentEntete))

// The conversions of a template record, shared by the current and older forms.
void LettreTypeDepuisNet(TNetXi& AForme, const TypeNetLettreTypeCP& s, TypeLettreType& m,
                         IPtr<IErreur>& e);
// Takes neither form nor error, unlike the reading function: an enumeration always fits in the
// wider stored integer, whereas a stored integer may lie outside the enumeration. These are free
// functions because the older forms derive from another template than TNetLettreTypeCP and cannot
// inherit its hooks.
void LettreTypeVersNet(const TypeLettreType& m, TypeNetLettreTypeCP& s);
// One list of links for the three template forms, so a link added here is declared for the current
// and the older records alike.
void ReferencesLettreType(std::vector<TReferenceStockee>& r);

// Holds no conversion of its own: each hook forwards to the shared functions above, so a change
// made there reaches the older forms that call them too.
class TNetLettreTypeCP : public TNetXiTransType<TypeLettreType, TypeNetLettreTypeCP> {
 public:
  TS_CLASSE(TNetLettreTypeCP, TNetXiTrans)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesLettreType(r); }
  void ApresConversionDepuisNet(const TypeNetLettreTypeCP& s, TypeLettreType& m, IPtr<IErreur>& e,
                                int32_t) override {
    // The form passes itself so that a reading error can be reported in its name; AMode is not
    // needed here.
    LettreTypeDepuisNet(*this, s, m, e);
  }
  void ApresConversionVersNet(const TypeLettreType& m, TypeNetLettreTypeCP& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    LettreTypeVersNet(m, s);
  }
};

// Adds no behaviour: references and both conversions are inherited, and the class only gives the
// table its own form type.
class TNetLettreType : public TNetLettreTypeCP {
 public:
  TS_CLASSE(TNetLettreType, TNetLettreTypeCP)
  using TNetLettreTypeCP::TNetLettreTypeCP;
};

// Renames the templates "Site internet" and "Mot de passe" of an older file
// (labels compared without regard to ASCII case) to "Espace Parents" and
// "Espace Professeurs".
class TActionRennomageLibelleArticleInitiaux : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  void Executer(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
};

// Files of PCV_MALVERO below 23: each article read activates the renaming.
class TNetLettreTypeQRVAvant23_0_0
    : public TNetXiTransTypeAncien<TypeLettreType, TypeNetLettreTypeQRVAvant23_0_0> {
 public:
  // Only the reading side is overridden, since the current form covers writing. SetActionRenommage
  // must be called with an action before articles are read if the renaming is to take place.
  TS_CLASSE(TNetLettreTypeQRVAvant23_0_0, TNetXiTrans)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // Not owned: the form's list of post-read actions owns it.
  void SetActionRenommage(TActionRennomageLibelleArticleInitiaux* AAction) { FAction = AAction; }

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesLettreType(r); }
  void ApresConversionDepuisNet(const TypeNetLettreTypeQRVAvant23_0_0& s, TypeLettreType& m,
                                IPtr<IErreur>& e, int32_t) override;

 private:
  // Null until the setter is called. The pointer is valid only as long as the list that owns the
  // action, so that list must outlive the reading.
  TActionRennomageLibelleArticleInitiaux* FAction = nullptr;
};

// The other files below 24: the two password letters shared the origin 22;
// a template meant for PCV_KIV alone gets the origin 44.
class TNetLettreTypeSCOAvant24_0_0
    : public TNetXiTransTypeAncien<TypeLettreType, TypeNetLettreTypeSCOAvant24_0_0> {
 public:
  TS_CLASSE(TNetLettreTypeSCOAvant24_0_0, TNetXiTrans)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesLettreType(r); }
  // Corrections of origin belong after the shared conversion, because they work on the enumeration
  // values and product set that it places in the memory record.
  void ApresConversionDepuisNet(const TypeNetLettreTypeSCOAvant24_0_0& s, TypeLettreType& m,
                                IPtr<IErreur>& e, int32_t) override;
};

// --- MAILTYPE.

struct TypeNetMailTypeCP {
  // The origin and category are integers to convert, and the visibility is a bit word; the texts
  // and the product set have the same types on both sides.
  uint32_t Ident = 0;
  int32_t OrigineCreation = 0;
  int32_t Categorie = 0;
  UString Libelle;
  UString Objet;
  UString Texte;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t OptionsVisibilite = 0;  // bit n = value n
};
TS_DECRIRE_RECORD(TypeNetMailTypeCP, (Ident, OrigineCreation, Categorie, Libelle, Objet, Texte,
                                      ProduitsUtilisateurs, OptionsVisibilite))

class TNetMailTypeCP : public TNetXiTransType<TypeMailType, TypeNetMailTypeCP> {
 public:
  TS_CLASSE(TNetMailTypeCP, TNetXiTrans)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The error parameter lets a stored number without a matching enumeration value be reported
  // rather than kept.
  void ApresConversionDepuisNet(const TypeNetMailTypeCP& s, TypeMailType& m, IPtr<IErreur>& e,
                                int32_t) override;
  void ApresConversionVersNet(const TypeMailType& m, TypeNetMailTypeCP& s, IPtr<IErreur>&, uint32_t,
                              int32_t) override;
};
class TNetMailType : public TNetMailTypeCP {
 public:
  TS_CLASSE(TNetMailType, TNetMailTypeCP)
  using TNetMailTypeCP::TNetMailTypeCP;
};

// --- METIER: every field copied.

class TNetLV1 : public TNetXiScoType<TypeLV1, TypeLV1> {
 public:
  // The same type is both the stored and the memory record, so no hook is needed. In return, any
  // change to TypeLV1's described fields also changes what is stored.
  TS_CLASSE(TNetLV1, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};
class TNetMetier : public TNetXiScoType<TypeMetier, TypeMetier> {
 public:
  TS_CLASSE(TNetMetier, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- LIEUDOSSIER: origin and kind stored as Cardinals.

struct TypeNetLieuDossier {
  uint32_t Ident = 0;
  // Unsigned, unlike the origins of the letter and mail templates, so a conversion shared with
  // them has to accept both ranges; a 64-bit integer holds either without loss.
  uint32_t OrigineCreation = 0;
  uint32_t GenreLieu = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeNetLieuDossier, (Ident, OrigineCreation, GenreLieu, Nom))

class TNetLieuDossier : public TNetXiScoType<TypeLieuDossier, TypeNetLieuDossier> {
 public:
  TS_CLASSE(TNetLieuDossier, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Reading needs a range test that writing does not: a 32-bit number can exceed the last origin
  // or kind, and casting it directly would give an enumeration value that no code expects.
  void ApresConversionDepuisNet(const TypeNetLieuDossier& s, TypeLieuDossier& m, IPtr<IErreur>& e,
                                int32_t) override;
  void ApresConversionVersNet(const TypeLieuDossier& m, TypeNetLieuDossier& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    // Both assignments widen an enumeration to uint32_t implicitly, so they cannot fail and the
    // error stays untouched.
    s.OrigineCreation = m.OrigineCreation;
    s.GenreLieu = m.GenreLieu;
  }
};

// --- MAITREDESTAGE.

struct TypeNetMaitreDeStage {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenoms;
  bool DestinataireLettre = false;
  bool DestinataireBulletin = false;
  // This role and the next are missing from the older layout, whose form has to supply them. One
  // person may hold both, hence two flags and not a single kind.
  bool EstResponsableEntreprise = false;
  bool EstMaitreDeStage = false;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentCivilite = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentEntreprise = 0;
  uint32_t IdentFonctionEntreprise = 0;
};
// The list follows the order of the struct; the older description below differs from it only by
// the two missing roles.
TS_DECRIRE_RECORD(TypeNetMaitreDeStage,
                  (Ident, Nom, Prenoms, DestinataireLettre, DestinataireBulletin,
                   EstResponsableEntreprise, EstMaitreDeStage, IdentAuthentifiant,
                   IdentAuthentifiantENT, IdentAuthentifiantCAS, IdentCivilite, IdentCoordonnees,
                   IdentEntreprise, IdentFonctionEntreprise))
// Files of PCV_MALVERO below 22: without the two roles.
struct TypeNetMaitreDeStageQRVAvant22_0_0 {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenoms;
  bool DestinataireLettre = false;
  bool DestinataireBulletin = false;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentCivilite = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentEntreprise = 0;
  uint32_t IdentFonctionEntreprise = 0;
};
TS_DECRIRE_RECORD(TypeNetMaitreDeStageQRVAvant22_0_0,
                  (Ident, Nom, Prenoms, DestinataireLettre, DestinataireBulletin,
                   IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS, IdentCivilite,
                   IdentCoordonnees, IdentEntreprise, IdentFonctionEntreprise))

void ReferencesMaitreDeStage(std::vector<TReferenceStockee>& r);

// References are declared by a function shared with the older form, which works because the link
// fields bear the same names in both layouts.
class TNetMaitreDeStage : public TNetXiScoType<TypeMaitreDeStage, TypeNetMaitreDeStage> {
 public:
  TS_CLASSE(TNetMaitreDeStage, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesMaitreDeStage(r);
  }
  void ApresConversionDepuisNet(const TypeNetMaitreDeStage&, TypeMaitreDeStage& m, IPtr<IErreur>&,
                                int32_t AMode) override {
    // Mode 0 marks the record as extracted. Any other mode leaves the flag as it was, so it must
    // not be reset here.
    if (AMode == 0) m.EstExtrait = true;
  }
};

// Fills the same memory record as the current form; only the stored layout and the default roles
// differ, so the rest of the program sees no difference.
class TNetMaitreDeStageQRVAvant22_0_0
    : public TNetXiScoTypeAncien<TypeMaitreDeStage, TypeNetMaitreDeStageQRVAvant22_0_0> {
 public:
  TS_CLASSE(TNetMaitreDeStageQRVAvant22_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesMaitreDeStage(r);
  }
  void ApresConversionDepuisNet(const TypeNetMaitreDeStageQRVAvant22_0_0&, TypeMaitreDeStage& m,
                                IPtr<IErreur>&, int32_t AMode) override {
    // The stored record says nothing about the roles, so they are fixed for every mode: a person
    // from such a file is a supervisor and not a company head. Without these lines both flags
    // would keep whatever the memory record held before.
    m.EstResponsableEntreprise = false;
    m.EstMaitreDeStage = true;
    if (AMode == 0) m.EstExtrait = true;
  }
};

// --- MEDIA.

struct TypeNetMedia {
  uint32_t Ident = 0;
  // Stored with its enumeration type, unlike the place origin above, so the form below needs no
  // conversion hook.
  TypeOrigineCreationMedia OrigineCreation = OCM_Utilisateur;
  UString Code;
  UString Libelle;
  bool Envoi = false;
};
TS_DECRIRE_RECORD(TypeNetMedia, (Ident, OrigineCreation, Code, Libelle, Envoi))

class TNetMedia : public TNetXiScoType<TypeMedia, TypeNetMedia> {
 public:
  TS_CLASSE(TNetMedia, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- MEMOELEVE: an author kind above the last has no author.

struct TypeNetMemoEleve {
  // Two links here: IdentEleve always designates a pupil, while the table of IdentIndividu depends
  // on the author kind.
  uint32_t Ident = 0;
  TDateTime Date;
  uint32_t IdentEleve = 0;
  UString Texte;
  // Kept as a raw byte, not as the enumeration, so that a number above the last kind reaches the
  // hook intact and can be read as "no author". Typed directly, such a value would be out of range
  // before anyone could test it.
  uint8_t GenreIndividuStocke = 0;  // TypeGenreIndividuAuteur
  uint32_t IdentIndividu = 0;
  bool PublicationEnseignant = false;
};
TS_DECRIRE_RECORD(TypeNetMemoEleve, (Ident, Date, IdentEleve, Texte, GenreIndividuStocke,
                                     IdentIndividu, PublicationEnseignant))

class TNetMemoEleve : public TNetXiScoType<TypeMemoEleve, TypeNetMemoEleve> {
 public:
  TS_CLASSE(TNetMemoEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // The author kind must be settled before the author's identifier is looked up, because it
  // decides which table the number belongs to.
  void ApresConversionDepuisNet(const TypeNetMemoEleve& s, TypeMemoEleve& m, IPtr<IErreur>& e,
                                int32_t) override;
  // Must produce a byte that the reading hook understands, including for a note without author, or
  // such a note would come back with one.
  void ApresConversionVersNet(const TypeMemoEleve& m, TypeNetMemoEleve& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override;
};

// --- MODELEORIENTATION.

struct TypeNetModeleOrientation {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleOrientation OrigineCreation = OCMO_Utilisateur;
  UString Libelle;
  // The three tables are indexed by column and go together: entry i of each describes the same
  // column. The empty braces start them at zero and false, so a default model shows no column.
  TypeTableauRangColonnesOrientation TabRangCol{};
  TypeTableauVisibliteColonnesOrientation TabVisibleCol{};
  TypeTableauLargeurColonnesOrientation TabLargeurCol{};
};
TS_DECRIRE_RECORD(TypeNetModeleOrientation,
                  (Ident, OrigineCreation, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol))

// Files below 23: fifteen columns.
inline constexpr int KNombreColonnesOrientationAvant23 = 15;
using TypeTableauRangColonnesOrientationScoAvant23_0_0 =
    std::array<uint32_t, KNombreColonnesOrientationAvant23>;
using TypeTableauVisibliteColonnesOrientationScoAvant23_0_0 =
    std::array<bool, KNombreColonnesOrientationAvant23>;
using TypeTableauLargeurColonnesOrientationScoAvant23_0_0 =
    std::array<TypeLargeursColonneOrientation, KNombreColonnesOrientationAvant23>;
// Describes a layout that is already on disk, so its size must stay fifteen even if the current
// model gains columns. Arrays of another length are different types in C++, so these cannot simply
// be assigned to the current tables.
struct TypeNetModeleOrientationScoAvant23_0_0 {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleOrientation OrigineCreation = OCMO_Utilisateur;
  UString Libelle;
  TypeTableauRangColonnesOrientationScoAvant23_0_0 TabRangCol{};
  TypeTableauVisibliteColonnesOrientationScoAvant23_0_0 TabVisibleCol{};
  TypeTableauLargeurColonnesOrientationScoAvant23_0_0 TabLargeurCol{};
};
TS_DECRIRE_RECORD(TypeNetModeleOrientationScoAvant23_0_0,
                  (Ident, OrigineCreation, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol))

class TNetModeleOrientation
    : public TNetXiScoType<TypeModeleOrientation, TypeNetModeleOrientation> {
 public:
  // Stored and memory tables have the same length here, so no hook widens them, unlike the older
  // form.
  TS_CLASSE(TNetModeleOrientation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// Widens a model read from a file below 23 once it is in the memory table:
// columns 0 to 14 take their older ranks, visibilities and widths; columns
// 15 and 16 get ranks 15 and 16 and are hidden.
class TActionConvertirTableauxColonnes : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  // The action keeps its own copies, because the stored record may be gone or reused when Executer
  // runs. Call this for each model before Executer; otherwise the action would apply the tables of
  // the previous model, or zeros and false the first time.
  void SetInfos(const TypeTableauRangColonnesOrientationScoAvant23_0_0& ATabRangCol,
                const TypeTableauVisibliteColonnesOrientationScoAvant23_0_0& ATabVisibleCol,
                const TypeTableauLargeurColonnesOrientationScoAvant23_0_0& ATabLargeurCol);
  // If older column 4 had rank 9, it keeps rank 9. Ranks 15 and 16 put the two added columns after
  // the others when these use 0 to 14, so no rank is taken twice.
  void Executer(uint32_t ANumero, IPtr<IErreur>& AErreur) override;

 private:
  // Holds the tables of one model at a time, so setting and executing must alternate model by
  // model.
  TypeTableauRangColonnesOrientationScoAvant23_0_0 FRangs{};
  TypeTableauVisibliteColonnesOrientationScoAvant23_0_0 FVisibles{};
  TypeTableauLargeurColonnesOrientationScoAvant23_0_0 FLargeurs{};
};

class TNetModeleOrientationScoAvant23_0_0
    : public TNetXiScoTypeAncien<TypeModeleOrientation, TypeNetModeleOrientationScoAvant23_0_0> {
 public:
  TS_CLASSE(TNetModeleOrientationScoAvant23_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // Not owned: the form's list of post-read actions owns it.
  void SetActionConversion(TActionConvertirTableauxColonnes* AAction) { FAction = AAction; }

 protected:
  // Cannot finish the tables by itself, as fifteen entries do not fill the current arrays; it
  // hands them to the action, which completes the model later.
  void ApresConversionDepuisNet(const TypeNetModeleOrientationScoAvant23_0_0& s,
                                TypeModeleOrientation& m, IPtr<IErreur>& e, int32_t) override;

 private:
  // Null until SetActionConversion is called, and valid only while the list that owns the action
  // exists.
  TActionConvertirTableauxColonnes* FAction = nullptr;
};

// The predefined models: ranks by column (none for "Standard").
struct TModeleOrientationPredefini {
  TypeOrigineCreationModeleOrientation Origine;
  // A plain pointer to constant text: nothing frees it, so it must point to storage that lasts as
  // long as the table.
  const char16_t* Libelle;
  TypeTableauRangColonnesOrientation Rangs;
};
// The size is part of the declaration: a model added to the definition must also change this
// number, and loops over the array follow it.
extern const TModeleOrientationPredefini KModelesOrientationPredefinis[5];

// The predefined places and media.
struct TLieuDossierPredefini {
  TypeOrigineCreationLieuDossier Origine;
  TypeGenreLieuDossier Genre;
  const char16_t* Nom;
};
// Rows are filled by position, so the order of the struct's fields is part of the contract.
extern const TLieuDossierPredefini KLieuxDossierPredefinis[9];
struct TMediaPredefini {
  TypeOrigineCreationMedia Origine;
  // The label comes before the code here, the reverse of TypeNetMedia. Both are pointers to text,
  // so a row with the two swapped would still compile.
  const char16_t* Libelle;
  const char16_t* Code;
};
extern const TMediaPredefini KMediasPredefinis[6];

// The base's services (none when its list does not declare them).
IPtr<IServiceLieuDossier> GetServiceLieuDossier(const TBaseXi* ABase);
// For a caller that holds the list of proxies but no base. The result may be empty, so test it
// before use, as with the overload that takes a base.
IPtr<IServiceLieuDossier> GetServiceLieuDossier(TListeProxiesServicesInvocables* AProxies);
IPtr<IServiceModeleOrientation> GetServiceModeleOrientation(const TBaseXi* ABase);
IPtr<IServiceModeleOrientation> GetServiceModeleOrientation(
    TListeProxiesServicesInvocables* AProxies);

// The declarations.
const TDeclarationTableStockee& DeclarationLettreEnvoyee();
// Like its neighbours, it returns a reference to a constant object: callers share it and must not
// try to alter it. A new table needs its own function here and an entry in the list built below.
const TDeclarationTableStockee& DeclarationLettreType();
const TDeclarationTableStockee& DeclarationMailType();
const TDeclarationTableStockee& DeclarationLieuDossier();
const TDeclarationTableStockee& DeclarationLV1();
const TDeclarationTableStockee& DeclarationMaitreDeStage();
const TDeclarationTableStockee& DeclarationMedia();
const TDeclarationTableStockee& DeclarationMemoEleve();
const TDeclarationTableStockee& DeclarationMetier();
const TDeclarationTableStockee& DeclarationModeleOrientation();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsLettresMedias(TListeDeclarationsTables& AListe);

}  // namespace tessaron
