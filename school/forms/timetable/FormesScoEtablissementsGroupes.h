// The stored forms of the establishments, replacement requests, course tags,
// streams, teachers' functions, kinds of establishment, grades, groups and
// national groups, teachers out of a restricted team, the base's operations
// journal, inspectors, class parts, partitions, calendar periods, poles and
// weightings: their stored records (the file's byte layout, field by field),
// their current and older forms, and the declarations that the catalogue of
// the school base's stored tables gathers (FormesStockeesSco.h).
//
// Stored enumerations are kept as raw bytes (or Cardinals) and checked on
// reading: a value out of range is an error of the article, which keeps the
// field's initial value. The secrets of the base's establishments (the
// synchronisation certificate and password) are copied enciphered, never
// deciphered.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/interfaces/core/SousEnregistrementsStockes.h"
#include "school/model/people/TableSco_FonctionProf.h"
#include "school/model/people/TableSco_Grade.h"
#include "school/model/people/TableSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"
#include "school/model/settings/TableSco_InformationBase.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_GenreEtablissement.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"

namespace tessaron {

// These forward declarations are enough here because the header names the service interfaces only
// as the type argument of IPtr results, and TDeclarationTableStockee only behind a reference. A
// unit that calls through one of those pointers, or reads a member of a declaration, has to
// include the full definition itself.
struct TDeclarationTableStockee;
class TBaseXiSco;
struct IServiceCreationEtablissementBase;
struct IServiceCreationEtiquetteCours;
struct IServiceCreationFiliere;
struct IServiceCreationGroupe;
struct IServiceFonctionProf;
struct IServiceGenreEtablissement;
struct IServiceGrade;
struct IServiceLivretScolaire;
struct IServicePartieDeClasse;
struct IServicePeriodeCalendrier;
struct IServicePoleDisciplinaire;
struct IServicePonderation;

// --- The base's services, from its list of service proxies; none when the
// base has no list or no proxy of the interface.
IPtr<IServiceCreationEtablissementBase> GetServiceCreationEtablissementBase(const TBaseXi* ABase);
// These getters take no IErreur parameter, so a missing service shows up as an empty pointer and
// not as a reported error. Test the result before calling through it. A base without a service
// list is an ordinary case, not a failure.
IPtr<IServiceCreationEtiquetteCours> GetServiceCreationEtiquetteCours(const TBaseXi* ABase);
IPtr<IServiceCreationFiliere> GetServiceCreationFiliere(const TBaseXi* ABase);
IPtr<IServiceCreationGroupe> GetServiceCreationGroupe(const TBaseXi* ABase);
IPtr<IServiceFonctionProf> GetServiceFonctionProf(const TBaseXi* ABase);
IPtr<IServiceGenreEtablissement> GetServiceGenreEtablissement(const TBaseXi* ABase);
IPtr<IServiceGrade> GetServiceGrade(const TBaseXi* ABase);
// TLecteurFilieresOfficielles, declared further down, depends on this service and keeps the same
// kind of base pointer that this call takes. When the result is empty there is nothing to ask for
// the official teachings, so the caller must be able to go on without them.
IPtr<IServiceLivretScolaire> GetServiceLivretScolaire(const TBaseXi* ABase);
IPtr<IServicePartieDeClasse> GetServicePartieDeClasse(const TBaseXi* ABase);
IPtr<IServicePeriodeCalendrier> GetServicePeriodeCalendrier(const TBaseXi* ABase);
IPtr<IServicePoleDisciplinaire> GetServicePoleDisciplinaire(const TBaseXi* ABase);
IPtr<IServicePonderation> GetServicePonderation(const TBaseXi* ABase);

// The workspace partners that the stored byte may name (TSEP_Aucun is 0).
inline constexpr uint8_t KNombrePartenairesSocleEnt = 15;

// ============================ Stored records ==============================

struct TypeNetInfosDemandeRemplacement {
  // The order and width of the members are those of the file, so none can be moved, widened or
  // removed in place: a file already written would be read shifted from that point on. To change a
  // layout, freeze the old struct under a new name and give it a read-only form, as
  // TypeNetGroupeAvant21 and TNetGroupeAvant21 do for groups.
  uint32_t Ident = 0;
  uint32_t IdentAnnulation = 0;
  uint32_t SemaineRemplacement = 0;
  uint32_t IdentProfesseur = 0;
  bool EstProfesseurExclu = false;
  // In memory the compiler normally pads after the bool so that this 32-bit value is aligned. The
  // struct's memory image is therefore not the file's layout, and the record has to be handled
  // field by field through its description, not copied as one block.
  uint32_t IdentLettreEnvoyee = 0;
};
// The macro cannot find the members by itself, so this list must repeat them in declaration order:
// six members above, six names here. A field added to the struct but forgotten here would stay out
// of the record's description.
TS_DECRIRE_RECORD(TypeNetInfosDemandeRemplacement,
                  (Ident, IdentAnnulation, SemaineRemplacement, IdentProfesseur, EstProfesseurExclu,
                   IdentLettreEnvoyee))

struct TypeNetEtablissement {
  // The form of this record has conversions of its own in both directions. When a field changes
  // here, check ApresConversionDepuisNet and ApresConversionVersNet together, otherwise a value
  // can be read correctly and then be written back differently.
  uint32_t Ident = 0;
  UString Nom;
  UString Abreviation;
  UString Sigle;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentGenreEtablissement = 0;
  TypeUtilisationsEtablissement Utilisation;
  UString NumeroRNE;
  UString Academie;
  uint32_t IdentZone = 0;
  // This enumeration takes four bytes, while others in these records, such as OrigineCreation in
  // TypeNetFiliere, take one. The width belongs to the file format, so it must not be brought into
  // line with the others.
  uint32_t Statut = 0;  // TypeStatutEtablissement
};
TS_DECRIRE_RECORD(TypeNetEtablissement,
                  (Ident, Nom, Abreviation, Sigle, IdentCoordonnees, IdentGenreEtablissement,
                   Utilisation, NumeroRNE, Academie, IdentZone, Statut))

struct TypeNetEtablissementBase {
  // Three stored layouts lead to the same in-memory TypeEtablissementBase: this one, which is read
  // and written, and the two older ones below, which are only read. A new field of the in-memory
  // type needs a sensible initial value, since the older files cannot supply it.
  uint32_t Ident = 0;
  // Four bytes wide and second in the record: narrowing it to one byte would move the thirteen
  // fields that follow and make each of them unreadable in existing files.
  uint32_t Rang = 0;  // TypeRangEtablissement
  // The position depends on the file's version. The field is third here, but thirteenth in the
  // layout of files from 22 and tenth in the one below 22, so the three structs cannot share a
  // common beginning past Rang.
  uint32_t IdentEtablissement = 0;
  bool Sensible = false;
  TDateTime DateFichiersSconet = 0;
  UString NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  // A byte vector and not a string, because the content is binary ciphertext and may hold any byte
  // value, zero included. It is empty by default, and files below 22 have neither this field nor
  // the two that follow it.
  std::vector<uint8_t> CertificatSynchroSconetChiffre;
  TypeMotDePasseChiffre MotDePasseSynchroSconet;
  UString ReferenceClient;
  uint32_t OrigineConstruction = 0;  // TypeOrigineConstruction
  UString CheminExportationMalvero;
  UString NumeroHebergement;
  uint32_t IdentEnteteParDefaut = 0;
  // This record takes the place of the single string CheminExportationSocleEnt of the older
  // layouts, and it stands after IdentEnteteParDefaut where the string stood before it. Name and
  // type both differ, so a plain field-by-field copy cannot carry one into the other. The
  // ApresConversionDepuisNet hook of the older forms is the place for such a difference.
  TypeExportationSocleEnt ExportationSocleENT;
};
TS_DECRIRE_RECORD(TypeNetEtablissementBase,
                  (Ident, Rang, IdentEtablissement, Sensible, DateFichiersSconet, NumeroRNESconet,
                   AnneeScolaireSconet, CertificatSynchroSconetChiffre, MotDePasseSynchroSconet,
                   ReferenceClient, OrigineConstruction, CheminExportationMalvero,
                   NumeroHebergement, IdentEnteteParDefaut, ExportationSocleENT))

// Files from 22 and below 23: the establishment after the hosting number,
// one export path and no partner.
struct TypeNetEtablissementBaseScoAvant2300 {
  // This struct describes files that already exist, so it must stay as it is even when
  // TypeNetEtablissementBase changes. It has fifteen fields like the current record, but equal
  // counts do not make the layouts interchangeable: from the third field on the order differs.
  uint32_t Ident = 0;
  uint32_t Rang = 0;
  bool Sensible = false;
  TDateTime DateFichiersSconet = 0;
  UString NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  std::vector<uint8_t> CertificatSynchroSconetChiffre;
  TypeMotDePasseChiffre MotDePasseSynchroSconet;
  UString ReferenceClient;
  uint32_t OrigineConstruction = 0;
  UString CheminExportationMalvero;
  UString NumeroHebergement;
  uint32_t IdentEtablissement = 0;
  // A path alone, with no partner byte beside it. Code that fills the current export record from
  // this string has to decide on the partner without help from the file.
  UString CheminExportationSocleEnt;
  uint32_t IdentEnteteParDefaut = 0;
};
TS_DECRIRE_RECORD(TypeNetEtablissementBaseScoAvant2300,
                  (Ident, Rang, Sensible, DateFichiersSconet, NumeroRNESconet, AnneeScolaireSconet,
                   CertificatSynchroSconetChiffre, MotDePasseSynchroSconet, ReferenceClient,
                   OrigineConstruction, CheminExportationMalvero, NumeroHebergement,
                   IdentEtablissement, CheminExportationSocleEnt, IdentEnteteParDefaut))

// Files below 22: as above without certificate, password or client
// reference.
struct TypeNetEtablissementBaseScoAvant2200 {
  // Twelve fields against fifteen in the layout just above. The three that are absent stand
  // between AnneeScolaireSconet and OrigineConstruction, in the middle of the record, so reading
  // such a file with the newer struct would take the construction origin for the start of the
  // certificate.
  uint32_t Ident = 0;
  uint32_t Rang = 0;
  bool Sensible = false;
  TDateTime DateFichiersSconet = 0;
  UString NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  uint32_t OrigineConstruction = 0;
  UString CheminExportationMalvero;
  UString NumeroHebergement;
  uint32_t IdentEtablissement = 0;
  UString CheminExportationSocleEnt;
  uint32_t IdentEnteteParDefaut = 0;
};
TS_DECRIRE_RECORD(TypeNetEtablissementBaseScoAvant2200,
                  (Ident, Rang, Sensible, DateFichiersSconet, NumeroRNESconet, AnneeScolaireSconet,
                   OrigineConstruction, CheminExportationMalvero, NumeroHebergement,
                   IdentEtablissement, CheminExportationSocleEnt, IdentEnteteParDefaut))

struct TypeNetEtiquetteCours {
  // The form of this record declares its own conversions for reading and for writing, unlike the
  // streams or the grades, whose current forms rely on the generic ones. A change to the labels or
  // to the origin must therefore be followed through both hooks.
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;  // TypeOrigineCreationEtiquetteCours
  UString Raison;
  UString Code;
  TypeLibellesEtiquettesParGenre Libelles;
};
TS_DECRIRE_RECORD(TypeNetEtiquetteCours, (Ident, OrigineCreation, Raison, Code, Libelles))

// The stream origins of files below 24: the current ones without the two
// last (the STMG streams).
enum TypeOrigineCreationFiliere_ScoAvant24 : uint8_t {
  // The numbers are what the files contain, so names may not be inserted, removed or reordered.
  // The long suffix keeps these names apart from those of the current enumeration, because the
  // enumerators of an unscoped enum belong to the enclosing namespace and two equal names would
  // not compile.
  OCF_Utilisateur_ScoAvant24,
  OCF_Pre_College_6eme_ScoAvant24,
  OCF_Pre_College_5eme_ScoAvant24,
  OCF_Pre_College_4eme_ScoAvant24,
  OCF_Pre_College_3eme_ScoAvant24,
  OCF_Pre_College_Autres_ScoAvant24,
  OCF_Pre_College_Segpa_ScoAvant24,
  // Counting from 0 for the user's own streams, the six college entries take 1 to 6, so this one
  // is 7. The lycée entries run on to 25 and the vocational ones from 26 to 40, which helps when
  // reading a raw byte from an old file.
  OCF_Pre_Lycee_2ndDetermination_ScoAvant24,
  OCF_Pre_Lycee_Autres2nd_ScoAvant24,
  OCF_Pre_Lycee_1ereS_ScoAvant24,
  OCF_Pre_Lycee_1ereL_ScoAvant24,
  OCF_Pre_Lycee_1ereES_ScoAvant24,
  OCF_Pre_Lycee_1ereSTI2D_ScoAvant24,
  OCF_Pre_Lycee_1ereSTL_ScoAvant24,
  OCF_Pre_Lycee_1ereST2S_ScoAvant24,
  OCF_Pre_Lycee_1ereSTD2A_ScoAvant24,
  OCF_Pre_Lycee_Autres1ereTechno_ScoAvant24,
  OCF_Pre_Lycee_1ereAdaptation_ScoAvant24,
  OCF_Pre_Lycee_TerS_ScoAvant24,
  OCF_Pre_Lycee_TerL_ScoAvant24,
  OCF_Pre_Lycee_TerES_ScoAvant24,
  OCF_Pre_Lycee_TerSTI2D_ScoAvant24,
  OCF_Pre_Lycee_TerSTL_ScoAvant24,
  OCF_Pre_Lycee_TerST2S_ScoAvant24,
  OCF_Pre_Lycee_TerST2DA_ScoAvant24,
  OCF_Pre_Lycee_AutresTerTechno_ScoAvant24,
  OCF_Pre_Pro_CAP1Production_ScoAvant24,
  OCF_Pre_Pro_CAP1Services_ScoAvant24,
  OCF_Pre_Pro_CAP2Production_ScoAvant24,
  OCF_Pre_Pro_CAP2Services_ScoAvant24,
  OCF_Pre_Pro_2ndProBEPProduction_ScoAvant24,
  OCF_Pre_Pro_2ndProBEPServices_ScoAvant24,
  OCF_Pre_Pro_TerProBEPProduction_ScoAvant24,
  OCF_Pre_Pro_TerProBEPServices_ScoAvant24,
  OCF_Pre_Pro_1ereProBacProduction_ScoAvant24,
  OCF_Pre_Pro_1ereProBacServices_ScoAvant24,
  OCF_Pre_Pro_TerProBacProproduction_ScoAvant24,
  OCF_Pre_Pro_TerProBacServices_ScoAvant24,
  OCF_Pre_Pro_4emeTechno_ScoAvant24,
  OCF_Pre_Pro_3emeTechno_ScoAvant24,
  OCF_Pre_Pro_AutresPro_ScoAvant24
};
// The list must name the same 41 enumerators as the enum. The static_assert after it notices an
// entry added or dropped before the last one, because the last value would no longer be 40. It
// does not notice two entries that changed places, nor a name left out of this list.
TS_DECRIRE_ENUM(
    TypeOrigineCreationFiliere_ScoAvant24, OCF_Utilisateur_ScoAvant24,
    OCF_Pre_College_6eme_ScoAvant24, OCF_Pre_College_5eme_ScoAvant24,
    OCF_Pre_College_4eme_ScoAvant24, OCF_Pre_College_3eme_ScoAvant24,
    OCF_Pre_College_Autres_ScoAvant24, OCF_Pre_College_Segpa_ScoAvant24,
    OCF_Pre_Lycee_2ndDetermination_ScoAvant24, OCF_Pre_Lycee_Autres2nd_ScoAvant24,
    OCF_Pre_Lycee_1ereS_ScoAvant24, OCF_Pre_Lycee_1ereL_ScoAvant24, OCF_Pre_Lycee_1ereES_ScoAvant24,
    OCF_Pre_Lycee_1ereSTI2D_ScoAvant24, OCF_Pre_Lycee_1ereSTL_ScoAvant24,
    OCF_Pre_Lycee_1ereST2S_ScoAvant24, OCF_Pre_Lycee_1ereSTD2A_ScoAvant24,
    OCF_Pre_Lycee_Autres1ereTechno_ScoAvant24, OCF_Pre_Lycee_1ereAdaptation_ScoAvant24,
    OCF_Pre_Lycee_TerS_ScoAvant24, OCF_Pre_Lycee_TerL_ScoAvant24, OCF_Pre_Lycee_TerES_ScoAvant24,
    OCF_Pre_Lycee_TerSTI2D_ScoAvant24, OCF_Pre_Lycee_TerSTL_ScoAvant24,
    OCF_Pre_Lycee_TerST2S_ScoAvant24, OCF_Pre_Lycee_TerST2DA_ScoAvant24,
    OCF_Pre_Lycee_AutresTerTechno_ScoAvant24, OCF_Pre_Pro_CAP1Production_ScoAvant24,
    OCF_Pre_Pro_CAP1Services_ScoAvant24, OCF_Pre_Pro_CAP2Production_ScoAvant24,
    OCF_Pre_Pro_CAP2Services_ScoAvant24, OCF_Pre_Pro_2ndProBEPProduction_ScoAvant24,
    OCF_Pre_Pro_2ndProBEPServices_ScoAvant24, OCF_Pre_Pro_TerProBEPProduction_ScoAvant24,
    OCF_Pre_Pro_TerProBEPServices_ScoAvant24, OCF_Pre_Pro_1ereProBacProduction_ScoAvant24,
    OCF_Pre_Pro_1ereProBacServices_ScoAvant24, OCF_Pre_Pro_TerProBacProproduction_ScoAvant24,
    OCF_Pre_Pro_TerProBacServices_ScoAvant24, OCF_Pre_Pro_4emeTechno_ScoAvant24,
    OCF_Pre_Pro_3emeTechno_ScoAvant24, OCF_Pre_Pro_AutresPro_ScoAvant24)
static_assert(OCF_Pre_Pro_AutresPro_ScoAvant24 == 40);

// The origin is held as a plain byte so that a value outside the enumeration can still be stored
// in the struct and refused by a check. The predefined streams have origins 1 to 42, so a byte of
// 43 can be read from a file but names no predefined stream.
struct TypeNetFiliere {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;  // TypeOrigineCreationFiliere
  uint8_t Genre = 0;            // TypeGenreFiliere
  UString LibelleCourt;
  UString LibelleLong;
  bool Visible = false;
};
TS_DECRIRE_RECORD(TypeNetFiliere,
                  (Ident, OrigineCreation, Genre, LibelleCourt, LibelleLong, Visible))

struct TypeNetFiliereScoAvant24 {
  uint32_t Ident = 0;
  // The six fields have the same order and widths as in TypeNetFiliere. What differs is the range
  // of this byte, which ends at 40 and not at 42. The separate struct gives the older form a type
  // of its own, so that its conversion can treat the byte by the older enumeration.
  uint8_t OrigineCreation = 0;  // TypeOrigineCreationFiliere_ScoAvant24
  uint8_t Genre = 0;
  UString LibelleCourt;
  UString LibelleLong;
  bool Visible = false;
};
TS_DECRIRE_RECORD(TypeNetFiliereScoAvant24,
                  (Ident, OrigineCreation, Genre, LibelleCourt, LibelleLong, Visible))

// Functions, kinds of establishment and grades share their layout: an
// origin byte and a label.
struct TypeNetFonctionProf {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetFonctionProf, (Ident, OrigineCreation, Libelle))
struct TypeNetGenreEtablissement {
  // This stays a type of its own although its members equal those of TypeNetFonctionProf and
  // TypeNetGrade. Each struct is the template argument of its own form, so a field can be added to
  // one table without changing how the other two are stored.
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetGenreEtablissement, (Ident, OrigineCreation, Libelle))
struct TypeNetGrade {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetGrade, (Ident, OrigineCreation, Libelle))

struct TypeNetGroupe {
  // The current form uses the generic conversions in both directions and adds only its declared
  // references. A field that needs more than a direct copy would mean moving the form to the macro
  // that also declares the two conversion hooks.
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString NomKIV;
  UString NomMALVERO;
  bool CreeDansKIV = false;
  uint32_t Effectif = 0;
  bool CreeParRepartition = false;
  uint32_t IdentNiveau = 0;
  uint32_t IdentContrat = 0;
  uint8_t GenreNotation = 0;
  uint32_t IdentGroupeGEP = 0;
  UString NomGroupeGEP;
  // Being the last field, it leaves the twelve before it exactly as they are in files below 21.
  // Those files still need their own struct: read with this one, an older article would take the
  // byte that follows it in the file as this flag.
  bool MAJAutoDepuisKIV = false;
};
TS_DECRIRE_RECORD(TypeNetGroupe, (Ident, OrigineCreation, NomKIV, NomMALVERO, CreeDansKIV, Effectif,
                                  CreeParRepartition, IdentNiveau, IdentContrat, GenreNotation,
                                  IdentGroupeGEP, NomGroupeGEP, MAJAutoDepuisKIV))

// Files below 21: without MAJAutoDepuisKIV.
struct TypeNetGroupeAvant21 {
  // These are the first twelve fields of TypeNetGroupe in the same order. Keep them frozen: a
  // field later added to the middle of the current record must not be copied here.
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString NomKIV;
  UString NomMALVERO;
  bool CreeDansKIV = false;
  uint32_t Effectif = 0;
  bool CreeParRepartition = false;
  uint32_t IdentNiveau = 0;
  uint32_t IdentContrat = 0;
  uint8_t GenreNotation = 0;
  uint32_t IdentGroupeGEP = 0;
  UString NomGroupeGEP;
};
TS_DECRIRE_RECORD(TypeNetGroupeAvant21, (Ident, OrigineCreation, NomKIV, NomMALVERO, CreeDansKIV,
                                         Effectif, CreeParRepartition, IdentNiveau, IdentContrat,
                                         GenreNotation, IdentGroupeGEP, NomGroupeGEP))

struct TypeNetGroupeGEP {
  // This table has a single layout in this header, with no older form beside it. The first change
  // to these fields will therefore also need a frozen copy of the present struct for the files
  // written so far.
  uint32_t Ident = 0;
  UString Nom;
  uint32_t Effectif = 0;
  bool Traite = false;
  UString ANFF;
  uint32_t IdentEtablissementBase = 0;
  uint32_t IdentContrat = 0;
};
TS_DECRIRE_RECORD(TypeNetGroupeGEP,
                  (Ident, Nom, Effectif, Traite, ANFF, IdentEtablissementBase, IdentContrat))

struct TypeNetHorsEquipePedagogiqueRestreinte {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentClasse = 0;
  // The one field that files below 24 lack, and the last of the record. Nothing in an older file
  // tells whether the teacher is a replacement, so for those articles the value has to come from
  // the in-memory type or from the older form's hook.
  bool EstRemplacant = false;
};
TS_DECRIRE_RECORD(TypeNetHorsEquipePedagogiqueRestreinte,
                  (Ident, IdentProfesseur, IdentClasse, EstRemplacant))

struct TypeNetHorsEquipePedagogiqueRestreinteAvant2400 {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentClasse = 0;
};
TS_DECRIRE_RECORD(TypeNetHorsEquipePedagogiqueRestreinteAvant2400,
                  (Ident, IdentProfesseur, IdentClasse))

// TypeInfoBaseApplication as stored: its kind and country as raw bytes.
struct TypeNetInfoBaseApplication {
  // The nested version record comes first, so its size decides where each later field starts. That
  // is why the loss of one string inside it at version 24 required an older twin of this whole
  // struct and not only of the version record.
  TypeInfoBaseVersion Version;
  UString IDNomProduit;
  uint8_t TypeAppli = 0;         // TypeInfoBaseTypeApplication
  uint8_t PaysDistribution = 0;  // TypeInfoBasePaysDistribution
  UString TitreApplication;
};
TS_DECRIRE_RECORD(TypeNetInfoBaseApplication,
                  (Version, IDNomProduit, TypeAppli, PaysDistribution, TitreApplication))

struct TypeNetInformationBase {
  // The journal entry holds two version records: one inside ApplicationInfo and one in BaseInfo. A
  // change to TypeInfoBaseVersion therefore moves fields at two places in each stored article.
  uint32_t Ident = 0;
  TDateTime Date = 0;
  // The byte follows the current numbering, which differs from that of older files. Do not compare
  // it with a CIBO_, BIBO_ or AIBO_ value: the same number can stand for another operation there.
  uint8_t Operation = 0;          // TypeInfoBaseOperation
  uint8_t ResultatOperation = 0;  // TypeInfoBaseResultatOperation
  UString ComplementInfo;
  TypeNetInfoBaseApplication ApplicationInfo;
  TypeInfoBaseVersion BaseInfo;
};
TS_DECRIRE_RECORD(TypeNetInformationBase, (Ident, Date, Operation, ResultatOperation,
                                           ComplementInfo, ApplicationInfo, BaseInfo))

// The version records of files below 24 begin with the application's name,
// which the reading drops.
struct TypeInfoBaseVersionAvant24 {
  // The name stands in front of the four numbers, so it has to be read through even though its
  // value is dropped. Without this field the text would be taken for the version number and the
  // rest of the article would be misread.
  UString NomApplication;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
};
TS_DECRIRE_RECORD(TypeInfoBaseVersionAvant24,
                  (NomApplication, NoVersion, NoSousVersion, NoRelease, NoSousRelease))
struct TypeInfoBaseApplicationAvant24 {
  // Apart from the type of this first member, the struct matches TypeNetInfoBaseApplication: the
  // four fields that follow are the same in name, order and width. Keep it that way, because the
  // difference between the two formats lies in the version record alone.
  TypeInfoBaseVersionAvant24 Version;
  UString IDNomProduit;
  uint8_t TypeAppli = 0;         // TypeInfoBaseTypeApplication
  uint8_t PaysDistribution = 0;  // TypeInfoBasePaysDistribution
  UString TitreApplication;
};
TS_DECRIRE_RECORD(TypeInfoBaseApplicationAvant24,
                  (Version, IDNomProduit, TypeAppli, PaysDistribution, TitreApplication))

// The operation codes of files from 23 and below 24 (80 values).
enum TypeInfoBaseOperationScoAvant24 : uint8_t {
  // Both the number and the name matter here. The number is the byte in the file, running from 0
  // to 79. The name after the five-character prefix is what OperationInfoBaseDepuisAncienne looks
  // up among the current operations, so a renamed entry would be converted to IBO_NonDefini
  // although its number is still right.
  CIBO_NonDefini,
  CIBO_Creation,
  CIBO_CreationDepuisAncienneBase,
  CIBO_Conversion,
  CIBO_ImportAbsRetBase,
  CIBO_ImportAbsRetDBF,
  CIBO_ImportAutreBase,
  CIBO_ImportMoyenne,
  CIBO_ImportFichiersAppreciation,
  CIBO_ImportMaquette,
  CIBO_ImportAsciiEleve,
  CIBO_ImportAsciiLienGroupeEleve,
  CIBO_ImportOrientation,
  CIBO_ImportMotifAbsRet,
  CIBO_ImportAppreciation,
  CIBO_ImportInspecteurs,
  CIBO_ImportDisciplines,
  CIBO_ImportLoginsMDPProfs,
  CIBO_ImportLoginsMDPResponsables,
  CIBO_ImportLoginsMDPEleves,
  CIBO_ImportLoginsMDPPersonnels,
  CIBO_ImportLoginsMDPInspecteurs,
  CIBO_CreationGEP,
  CIBO_ImportGEPEleve,
  CIBO_ImportGEPMajEleve,
  CIBO_ImportGEPOrientation,
  CIBO_ImportGEPAbsRet,
  CIBO_ImportGEPMajProf,
  CIBO_ImportGEPProf,
  CIBO_CreationKIV,
  CIBO_ImportKIV,
  CIBO_ImportKIVMajEleve,
  CIBO_ImportKIVEleve,
  // Codes 0 to 32 mean the same in the three older enumerations, and this is where they part. Here
  // 33 is the assignment of pupils, while in the two enumerations below it is
  // BIBO_ImportKIVMajProf and AIBO_ImportKIVMajProf. The same operation is number 35 here, because
  // two entries were put in before it.
  CIBO_ImportKIVAffectationEleve,
  CIBO_ImportKIVGroupesGAEVEleve,
  CIBO_ImportKIVMajProf,
  CIBO_ImportKIVAbsProf,
  CIBO_ImportKIVProf,
  CIBO_ImportKIVAuto,
  CIBO_ImportCOBAAbs,
  CIBO_CreationQT,
  CIBO_ImportQT,
  CIBO_ImportQTMajEleve,
  CIBO_ImportQTEleve,
  // This is code 44, the third entry inserted in the middle. From here on a code is three higher
  // than for the same operation in files from 22: CreationSCO is 46 here and 43 there.
  CIBO_ImportQTAffectationEleve,
  CIBO_ImportQTAuto,
  CIBO_CreationSCO,
  CIBO_ImportSCO,
  CIBO_ImportSCOMaj,
  CIBO_CreationSTS,
  CIBO_ImportSTSMaj,
  CIBO_CreationSTS2emeEtablissement,
  CIBO_ImportSTSCorrespondance,
  CIBO_ImportSTSMajEtNouveaux,
  CIBO_ImportSTSNouveaux,
  CIBO_STSFusionDesEtablissements,
  CIBO_ImportSCOCodification,
  CIBO_ImportSCOMajEtNouveaux,
  CIBO_CreationSCOEtAppartenance,
  CIBO_ImportSCOEtAppartenance,
  CIBO_ImportSCOMajEtAppartenance,
  CIBO_ImportSCOMajEtNouveauxEtAppartenance,
  CIBO_Fusion,
  CIBO_ConversionGrilleHoraire,
  CIBO_ModificationAnneeScolaire,
  CIBO_ChangementAnneeScolaire,
  CIBO_CreationPROECO,
  CIBO_ImportPROECOMaj,
  CIBO_CreationPROECO2emeEtablissement,
  CIBO_ImportPROECOCorrespondance,
  CIBO_ImportPROECOMajEtNouveaux,
  CIBO_ImportPROECONouveaux,
  CIBO_PROECOFusionDesEtablissements,
  CIBO_ImportAscii,
  CIBO_ImportEmploiDuTemps,
  // The last five entries, 75 to 79, have no counterpart in the enumeration of files from 22. With
  // the three inserted earlier they account for the step from 72 values to 80.
  CIBO_CalculCours,
  CIBO_CalculConseil,
  CIBO_CalculRencontre,
  CIBO_OptimisationEmploiDuTemps,
  CIBO_OptimisationPermanence
};
// The description is written out with two calls because the Boost macro accepts a limited number
// of entries per call. The first call takes 48 names and the second 32, which gives the 80 of the
// enum. A name missing from both lists would still compile but could not be found by name at run
// time.
BOOST_DESCRIBE_ENUM_BEGIN(TypeInfoBaseOperationScoAvant24)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperationScoAvant24, CIBO_NonDefini, CIBO_Creation,
    CIBO_CreationDepuisAncienneBase, CIBO_Conversion, CIBO_ImportAbsRetBase, CIBO_ImportAbsRetDBF,
    CIBO_ImportAutreBase, CIBO_ImportMoyenne, CIBO_ImportFichiersAppreciation, CIBO_ImportMaquette,
    CIBO_ImportAsciiEleve, CIBO_ImportAsciiLienGroupeEleve, CIBO_ImportOrientation,
    CIBO_ImportMotifAbsRet, CIBO_ImportAppreciation, CIBO_ImportInspecteurs, CIBO_ImportDisciplines,
    CIBO_ImportLoginsMDPProfs, CIBO_ImportLoginsMDPResponsables, CIBO_ImportLoginsMDPEleves,
    CIBO_ImportLoginsMDPPersonnels, CIBO_ImportLoginsMDPInspecteurs, CIBO_CreationGEP,
    CIBO_ImportGEPEleve, CIBO_ImportGEPMajEleve, CIBO_ImportGEPOrientation, CIBO_ImportGEPAbsRet,
    CIBO_ImportGEPMajProf, CIBO_ImportGEPProf, CIBO_CreationKIV, CIBO_ImportKIV,
    CIBO_ImportKIVMajEleve, CIBO_ImportKIVEleve, CIBO_ImportKIVAffectationEleve,
    CIBO_ImportKIVGroupesGAEVEleve, CIBO_ImportKIVMajProf, CIBO_ImportKIVAbsProf,
    CIBO_ImportKIVProf, CIBO_ImportKIVAuto, CIBO_ImportCOBAAbs, CIBO_CreationQT, CIBO_ImportQT,
    CIBO_ImportQTMajEleve, CIBO_ImportQTEleve, CIBO_ImportQTAffectationEleve, CIBO_ImportQTAuto,
    CIBO_CreationSCO, CIBO_ImportSCO)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperationScoAvant24, CIBO_ImportSCOMaj, CIBO_CreationSTS,
    CIBO_ImportSTSMaj, CIBO_CreationSTS2emeEtablissement, CIBO_ImportSTSCorrespondance,
    CIBO_ImportSTSMajEtNouveaux, CIBO_ImportSTSNouveaux, CIBO_STSFusionDesEtablissements,
    CIBO_ImportSCOCodification, CIBO_ImportSCOMajEtNouveaux, CIBO_CreationSCOEtAppartenance,
    CIBO_ImportSCOEtAppartenance, CIBO_ImportSCOMajEtAppartenance,
    CIBO_ImportSCOMajEtNouveauxEtAppartenance, CIBO_Fusion, CIBO_ConversionGrilleHoraire,
    CIBO_ModificationAnneeScolaire, CIBO_ChangementAnneeScolaire, CIBO_CreationPROECO,
    CIBO_ImportPROECOMaj, CIBO_CreationPROECO2emeEtablissement, CIBO_ImportPROECOCorrespondance,
    CIBO_ImportPROECOMajEtNouveaux, CIBO_ImportPROECONouveaux, CIBO_PROECOFusionDesEtablissements,
    CIBO_ImportAscii, CIBO_ImportEmploiDuTemps, CIBO_CalculCours, CIBO_CalculConseil,
    CIBO_CalculRencontre, CIBO_OptimisationEmploiDuTemps, CIBO_OptimisationPermanence)
BOOST_DESCRIBE_ENUM_END(TypeInfoBaseOperationScoAvant24)
inline const char16_t* NomTypeDecrit(TypeInfoBaseOperationScoAvant24*) {
  // The unnamed pointer parameter is never read and serves only to choose the overload by type, so
  // a null pointer of the right type is a valid argument. The returned text is a literal and needs
  // no release.
  return u"TypeInfoBaseOperationScoAvant24";
}

// Files from 22 and below 23 (72 values).
enum TypeInfoBaseOperationScoAvant23 : uint8_t {
  // A separate prefix is needed because unscoped enumerators share the namespace with those of the
  // other two enumerations. It has five characters with its underscore, like CIBO_ and AIBO_, and
  // the name after it must stay equal to that of the matching current operation.
  BIBO_NonDefini,
  BIBO_Creation,
  BIBO_CreationDepuisAncienneBase,
  BIBO_Conversion,
  BIBO_ImportAbsRetBase,
  BIBO_ImportAbsRetDBF,
  BIBO_ImportAutreBase,
  BIBO_ImportMoyenne,
  BIBO_ImportFichiersAppreciation,
  BIBO_ImportMaquette,
  BIBO_ImportAsciiEleve,
  BIBO_ImportAsciiLienGroupeEleve,
  BIBO_ImportOrientation,
  BIBO_ImportMotifAbsRet,
  BIBO_ImportAppreciation,
  BIBO_ImportInspecteurs,
  BIBO_ImportDisciplines,
  BIBO_ImportLoginsMDPProfs,
  BIBO_ImportLoginsMDPResponsables,
  BIBO_ImportLoginsMDPEleves,
  BIBO_ImportLoginsMDPPersonnels,
  BIBO_ImportLoginsMDPInspecteurs,
  BIBO_CreationGEP,
  BIBO_ImportGEPEleve,
  BIBO_ImportGEPMajEleve,
  BIBO_ImportGEPOrientation,
  BIBO_ImportGEPAbsRet,
  BIBO_ImportGEPMajProf,
  BIBO_ImportGEPProf,
  BIBO_CreationKIV,
  BIBO_ImportKIV,
  BIBO_ImportKIVMajEleve,
  BIBO_ImportKIVEleve,
  BIBO_ImportKIVMajProf,
  BIBO_ImportKIVAbsProf,
  BIBO_ImportKIVProf,
  BIBO_ImportKIVAuto,
  BIBO_ImportCOBAAbs,
  BIBO_CreationQT,
  BIBO_ImportQT,
  BIBO_ImportQTMajEleve,
  BIBO_ImportQTEleve,
  BIBO_ImportQTAuto,
  BIBO_CreationSCO,
  BIBO_ImportSCO,
  BIBO_ImportSCOMaj,
  BIBO_CreationSTS,
  BIBO_ImportSTSMaj,
  BIBO_CreationSTS2emeEtablissement,
  BIBO_ImportSTSCorrespondance,
  BIBO_ImportSTSMajEtNouveaux,
  BIBO_ImportSTSNouveaux,
  BIBO_STSFusionDesEtablissements,
  BIBO_ImportSCOCodification,
  BIBO_ImportSCOMajEtNouveaux,
  BIBO_CreationSCOEtAppartenance,
  BIBO_ImportSCOEtAppartenance,
  BIBO_ImportSCOMajEtAppartenance,
  BIBO_ImportSCOMajEtNouveauxEtAppartenance,
  BIBO_Fusion,
  BIBO_ConversionGrilleHoraire,
  // This is code 61 in files from 22. The same byte is CIBO_ImportSCOMajEtNouveauxEtAppartenance
  // in a file from 23 and AIBO_CreationPROECO in a file below 22, so the version of the file must
  // be known before the byte can be given a meaning.
  BIBO_ModificationAnneeScolaire,
  BIBO_ChangementAnneeScolaire,
  BIBO_CreationPROECO,
  BIBO_ImportPROECOMaj,
  BIBO_CreationPROECO2emeEtablissement,
  BIBO_ImportPROECOCorrespondance,
  BIBO_ImportPROECOMajEtNouveaux,
  BIBO_ImportPROECONouveaux,
  BIBO_PROECOFusionDesEtablissements,
  BIBO_ImportAscii,
  BIBO_ImportEmploiDuTemps
};
// The two calls describe 48 and 24 names, together the 72 of the enum. The split is a matter of
// macro size only and has no meaning for the codes, so an entry may stand in either call.
BOOST_DESCRIBE_ENUM_BEGIN(TypeInfoBaseOperationScoAvant23)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperationScoAvant23, BIBO_NonDefini, BIBO_Creation,
    BIBO_CreationDepuisAncienneBase, BIBO_Conversion, BIBO_ImportAbsRetBase, BIBO_ImportAbsRetDBF,
    BIBO_ImportAutreBase, BIBO_ImportMoyenne, BIBO_ImportFichiersAppreciation, BIBO_ImportMaquette,
    BIBO_ImportAsciiEleve, BIBO_ImportAsciiLienGroupeEleve, BIBO_ImportOrientation,
    BIBO_ImportMotifAbsRet, BIBO_ImportAppreciation, BIBO_ImportInspecteurs, BIBO_ImportDisciplines,
    BIBO_ImportLoginsMDPProfs, BIBO_ImportLoginsMDPResponsables, BIBO_ImportLoginsMDPEleves,
    BIBO_ImportLoginsMDPPersonnels, BIBO_ImportLoginsMDPInspecteurs, BIBO_CreationGEP,
    BIBO_ImportGEPEleve, BIBO_ImportGEPMajEleve, BIBO_ImportGEPOrientation, BIBO_ImportGEPAbsRet,
    BIBO_ImportGEPMajProf, BIBO_ImportGEPProf, BIBO_CreationKIV, BIBO_ImportKIV,
    BIBO_ImportKIVMajEleve, BIBO_ImportKIVEleve, BIBO_ImportKIVMajProf, BIBO_ImportKIVAbsProf,
    BIBO_ImportKIVProf, BIBO_ImportKIVAuto, BIBO_ImportCOBAAbs, BIBO_CreationQT, BIBO_ImportQT,
    BIBO_ImportQTMajEleve, BIBO_ImportQTEleve, BIBO_ImportQTAuto, BIBO_CreationSCO, BIBO_ImportSCO,
    BIBO_ImportSCOMaj, BIBO_CreationSTS, BIBO_ImportSTSMaj)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperationScoAvant23, BIBO_CreationSTS2emeEtablissement,
    BIBO_ImportSTSCorrespondance, BIBO_ImportSTSMajEtNouveaux, BIBO_ImportSTSNouveaux,
    BIBO_STSFusionDesEtablissements, BIBO_ImportSCOCodification, BIBO_ImportSCOMajEtNouveaux,
    BIBO_CreationSCOEtAppartenance, BIBO_ImportSCOEtAppartenance, BIBO_ImportSCOMajEtAppartenance,
    BIBO_ImportSCOMajEtNouveauxEtAppartenance, BIBO_Fusion, BIBO_ConversionGrilleHoraire,
    BIBO_ModificationAnneeScolaire, BIBO_ChangementAnneeScolaire, BIBO_CreationPROECO,
    BIBO_ImportPROECOMaj, BIBO_CreationPROECO2emeEtablissement, BIBO_ImportPROECOCorrespondance,
    BIBO_ImportPROECOMajEtNouveaux, BIBO_ImportPROECONouveaux, BIBO_PROECOFusionDesEtablissements,
    BIBO_ImportAscii, BIBO_ImportEmploiDuTemps)
BOOST_DESCRIBE_ENUM_END(TypeInfoBaseOperationScoAvant23)
inline const char16_t* NomTypeDecrit(TypeInfoBaseOperationScoAvant23*) {
  return u"TypeInfoBaseOperationScoAvant23";
}

// Files below 22 (69 values).
enum TypeInfoBaseOperationScoAvant22 : uint8_t {
  // Codes 0 to 60 agree with those of files from 22. The two school-year operations and the
  // timetable import are absent, which gives 69 values, the last being 68.
  AIBO_NonDefini,
  AIBO_Creation,
  AIBO_CreationDepuisAncienneBase,
  AIBO_Conversion,
  AIBO_ImportAbsRetBase,
  AIBO_ImportAbsRetDBF,
  AIBO_ImportAutreBase,
  AIBO_ImportMoyenne,
  AIBO_ImportFichiersAppreciation,
  AIBO_ImportMaquette,
  AIBO_ImportAsciiEleve,
  AIBO_ImportAsciiLienGroupeEleve,
  AIBO_ImportOrientation,
  AIBO_ImportMotifAbsRet,
  AIBO_ImportAppreciation,
  AIBO_ImportInspecteurs,
  AIBO_ImportDisciplines,
  AIBO_ImportLoginsMDPProfs,
  AIBO_ImportLoginsMDPResponsables,
  AIBO_ImportLoginsMDPEleves,
  AIBO_ImportLoginsMDPPersonnels,
  AIBO_ImportLoginsMDPInspecteurs,
  AIBO_CreationGEP,
  AIBO_ImportGEPEleve,
  AIBO_ImportGEPMajEleve,
  AIBO_ImportGEPOrientation,
  AIBO_ImportGEPAbsRet,
  AIBO_ImportGEPMajProf,
  AIBO_ImportGEPProf,
  AIBO_CreationKIV,
  AIBO_ImportKIV,
  AIBO_ImportKIVMajEleve,
  AIBO_ImportKIVEleve,
  AIBO_ImportKIVMajProf,
  AIBO_ImportKIVAbsProf,
  AIBO_ImportKIVProf,
  AIBO_ImportKIVAuto,
  AIBO_ImportCOBAAbs,
  AIBO_CreationQT,
  AIBO_ImportQT,
  AIBO_ImportQTMajEleve,
  AIBO_ImportQTEleve,
  AIBO_ImportQTAuto,
  AIBO_CreationSCO,
  AIBO_ImportSCO,
  AIBO_ImportSCOMaj,
  AIBO_CreationSTS,
  AIBO_ImportSTSMaj,
  AIBO_CreationSTS2emeEtablissement,
  AIBO_ImportSTSCorrespondance,
  AIBO_ImportSTSMajEtNouveaux,
  AIBO_ImportSTSNouveaux,
  AIBO_STSFusionDesEtablissements,
  AIBO_ImportSCOCodification,
  AIBO_ImportSCOMajEtNouveaux,
  AIBO_CreationSCOEtAppartenance,
  AIBO_ImportSCOEtAppartenance,
  AIBO_ImportSCOMajEtAppartenance,
  AIBO_ImportSCOMajEtNouveauxEtAppartenance,
  AIBO_Fusion,
  AIBO_ConversionGrilleHoraire,
  // With no school-year entries before it, this is code 61, two lower than the 63 of
  // BIBO_CreationPROECO. Converting 61 from a file below 22 strips AIBO_ and looks for
  // IBO_CreationPROECO. A copy by number would have given the operation that happens to hold 61 in
  // the current enumeration.
  AIBO_CreationPROECO,
  AIBO_ImportPROECOMaj,
  AIBO_CreationPROECO2emeEtablissement,
  AIBO_ImportPROECOCorrespondance,
  AIBO_ImportPROECOMajEtNouveaux,
  AIBO_ImportPROECONouveaux,
  AIBO_PROECOFusionDesEtablissements,
  AIBO_ImportAscii
};
// The two calls describe 48 and 21 names, the 69 of the enum. The conversion table is built from
// these described names, so the lists matter as much as the enum itself.
BOOST_DESCRIBE_ENUM_BEGIN(TypeInfoBaseOperationScoAvant22)
BOOST_DESCRIBE_PP_FOR_EACH(
    BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperationScoAvant22, AIBO_NonDefini, AIBO_Creation,
    AIBO_CreationDepuisAncienneBase, AIBO_Conversion, AIBO_ImportAbsRetBase, AIBO_ImportAbsRetDBF,
    AIBO_ImportAutreBase, AIBO_ImportMoyenne, AIBO_ImportFichiersAppreciation, AIBO_ImportMaquette,
    AIBO_ImportAsciiEleve, AIBO_ImportAsciiLienGroupeEleve, AIBO_ImportOrientation,
    AIBO_ImportMotifAbsRet, AIBO_ImportAppreciation, AIBO_ImportInspecteurs, AIBO_ImportDisciplines,
    AIBO_ImportLoginsMDPProfs, AIBO_ImportLoginsMDPResponsables, AIBO_ImportLoginsMDPEleves,
    AIBO_ImportLoginsMDPPersonnels, AIBO_ImportLoginsMDPInspecteurs, AIBO_CreationGEP,
    AIBO_ImportGEPEleve, AIBO_ImportGEPMajEleve, AIBO_ImportGEPOrientation, AIBO_ImportGEPAbsRet,
    AIBO_ImportGEPMajProf, AIBO_ImportGEPProf, AIBO_CreationKIV, AIBO_ImportKIV,
    AIBO_ImportKIVMajEleve, AIBO_ImportKIVEleve, AIBO_ImportKIVMajProf, AIBO_ImportKIVAbsProf,
    AIBO_ImportKIVProf, AIBO_ImportKIVAuto, AIBO_ImportCOBAAbs, AIBO_CreationQT, AIBO_ImportQT,
    AIBO_ImportQTMajEleve, AIBO_ImportQTEleve, AIBO_ImportQTAuto, AIBO_CreationSCO, AIBO_ImportSCO,
    AIBO_ImportSCOMaj, AIBO_CreationSTS, AIBO_ImportSTSMaj)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, TypeInfoBaseOperationScoAvant22,
                           AIBO_CreationSTS2emeEtablissement, AIBO_ImportSTSCorrespondance,
                           AIBO_ImportSTSMajEtNouveaux, AIBO_ImportSTSNouveaux,
                           AIBO_STSFusionDesEtablissements, AIBO_ImportSCOCodification,
                           AIBO_ImportSCOMajEtNouveaux, AIBO_CreationSCOEtAppartenance,
                           AIBO_ImportSCOEtAppartenance, AIBO_ImportSCOMajEtAppartenance,
                           AIBO_ImportSCOMajEtNouveauxEtAppartenance, AIBO_Fusion,
                           AIBO_ConversionGrilleHoraire, AIBO_CreationPROECO, AIBO_ImportPROECOMaj,
                           AIBO_CreationPROECO2emeEtablissement, AIBO_ImportPROECOCorrespondance,
                           AIBO_ImportPROECOMajEtNouveaux, AIBO_ImportPROECONouveaux,
                           AIBO_PROECOFusionDesEtablissements, AIBO_ImportAscii)
BOOST_DESCRIBE_ENUM_END(TypeInfoBaseOperationScoAvant22)
inline const char16_t* NomTypeDecrit(TypeInfoBaseOperationScoAvant22*) {
  return u"TypeInfoBaseOperationScoAvant22";
}

// The current operation named as the older code AValeur of the older
// enumeration AAncienne (the part after the prefix, "CIBO_ImportMoyenne" ->
// IBO_ImportMoyenne); IBO_NonDefini for a code outside the enumeration or a
// name the current one lacks. Through a table made once per enumeration
// from the two enumerations' names.
TypeInfoBaseOperation OperationInfoBaseDepuisAncienne(const TInfoType* AAncienne, int64_t AValeur);
// That table, indexed by the older code.
const std::vector<TypeInfoBaseOperation>& TableOperationsInfoBase(const TInfoType* AAncienne);

// This record and the next two have the same members. They are distinct types because each has its
// own form, and the form's type is what tells which of the three enumerations applies to the
// operation byte. Merging them would lose that information.
struct TypeNetInformationBaseScoAvant24 {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  uint8_t Operation = 0;  // TypeInfoBaseOperationScoAvant24
  uint8_t ResultatOperation = 0;
  UString ComplementInfo;
  // The twin with the application's name serves the records below 22 and below 23 as well, because
  // the name was stored in each of these versions. The operation codes changed at 22, 23 and 24,
  // the version record only at 24.
  TypeInfoBaseApplicationAvant24 ApplicationInfo;
  TypeInfoBaseVersionAvant24 BaseInfo;
};
TS_DECRIRE_RECORD(TypeNetInformationBaseScoAvant24, (Ident, Date, Operation, ResultatOperation,
                                                     ComplementInfo, ApplicationInfo, BaseInfo))
struct TypeNetInformationBaseScoAvant23 {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  // Read this byte through the 72-value enumeration. A value of 72 or more lies outside it and
  // becomes IBO_NonDefini in the conversion, although 72 to 79 are valid codes in files from 23.
  uint8_t Operation = 0;  // TypeInfoBaseOperationScoAvant23
  uint8_t ResultatOperation = 0;
  UString ComplementInfo;
  TypeInfoBaseApplicationAvant24 ApplicationInfo;
  TypeInfoBaseVersionAvant24 BaseInfo;
};
TS_DECRIRE_RECORD(TypeNetInformationBaseScoAvant23, (Ident, Date, Operation, ResultatOperation,
                                                     ComplementInfo, ApplicationInfo, BaseInfo))
struct TypeNetInformationBaseScoAvant22 {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  // Here the valid range ends at 68. Bytes 69 to 71, valid in files from 22, have no name in this
  // enumeration and are converted to IBO_NonDefini.
  uint8_t Operation = 0;  // TypeInfoBaseOperationScoAvant22
  uint8_t ResultatOperation = 0;
  UString ComplementInfo;
  TypeInfoBaseApplicationAvant24 ApplicationInfo;
  TypeInfoBaseVersionAvant24 BaseInfo;
};
TS_DECRIRE_RECORD(TypeNetInformationBaseScoAvant22, (Ident, Date, Operation, ResultatOperation,
                                                     ComplementInfo, ApplicationInfo, BaseInfo))

struct TypeNetInspecteurPedagogique {
  uint32_t Ident = 0;
  uint32_t IdentCivilite = 0;
  UString Nom;
  UString Prenom;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  // This field was inserted before the coordinates and not added at the end. An article of a file
  // below 23 read with this struct would give its coordinates ident to this member and then run on
  // into the data that follows it.
  uint32_t IdentAuthentifiantImportENT = 0;
  uint32_t IdentCoordonnees = 0;
};
TS_DECRIRE_RECORD(TypeNetInspecteurPedagogique,
                  (Ident, IdentCivilite, Nom, Prenom, IdentAuthentifiant, IdentAuthentifiantENT,
                   IdentAuthentifiantCAS, IdentAuthentifiantImportENT, IdentCoordonnees))

struct TypeNetInspecteurPedagogiqueAvant23 {
  // Eight fields against nine: the first seven match the current record and the eighth is the
  // coordinates ident, which moved to ninth place. Two idents of equal width side by side give no
  // visible error when they are confused, so the choice of the struct by file version matters.
  uint32_t Ident = 0;
  uint32_t IdentCivilite = 0;
  UString Nom;
  UString Prenom;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentCoordonnees = 0;
};
TS_DECRIRE_RECORD(TypeNetInspecteurPedagogiqueAvant23,
                  (Ident, IdentCivilite, Nom, Prenom, IdentAuthentifiant, IdentAuthentifiantENT,
                   IdentAuthentifiantCAS, IdentCoordonnees))

struct TypeNetPartieDeClasse {
  // The form of this record converts in both directions with hooks of its own. The last two fields
  // form a pair, so a hook that changes one must keep the other consistent with it.
  uint32_t Ident = 0;
  UString Nom;
  uint32_t Effectif = 0;
  bool HorsEnseignement = false;
  uint32_t IdentClasse = 0;
  uint32_t IdentPartition = 0;
  uint32_t IdentDivisionGEP = 0;
  UString NomDivisionGEP;
  uint8_t GenerationAutomatique = 0;  // TypeGenreGenerationAutomatiquePartie
  // The meaning of this number depends on GenerationAutomatique, so it must never be read alone.
  // For GAPMatiere it is a subject's Ident and has to be treated like a reference to another
  // article. For another kind it must not be followed as one.
  uint32_t ValeurGeneration = 0;      // GAPMatiere: the subject's Ident
};
TS_DECRIRE_RECORD(TypeNetPartieDeClasse,
                  (Ident, Nom, Effectif, HorsEnseignement, IdentClasse, IdentPartition,
                   IdentDivisionGEP, NomDivisionGEP, GenerationAutomatique, ValeurGeneration))

struct TypeNetPartition {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentClasse = 0;
  TColor CouleurParties = 0;
  // Unlike a class part, the partition stores its kind of automatic generation without a value
  // beside it. Code shared between the two tables cannot expect a ValeurGeneration here.
  uint8_t GenerationAutomatique = 0;
  bool GAEV = false;
};
TS_DECRIRE_RECORD(TypeNetPartition,
                  (Ident, Nom, IdentClasse, CouleurParties, GenerationAutomatique, GAEV))

struct TypeNetPeriodeCalendrier {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  // The period is stored as a whole domain and not as a first and a last date, so code that needs
  // its limits must derive them from the domain.
  TypeDomaine DomainePeriode;
  UString Abreviation;
  UString LibelleRacine;
  TColor Couleur = 0;
  bool EstCloturee = false;
};
TS_DECRIRE_RECORD(TypeNetPeriodeCalendrier, (Ident, OrigineCreation, Libelle, DomainePeriode,
                                             Abreviation, LibelleRacine, Couleur, EstCloturee))

struct TypeNetPoleDisciplinaire {
  // The first three fields match the layout of functions, kinds of establishment and grades, and a
  // fourth adds an ident. The pole therefore has a real reference to declare in its form, and it
  // cannot reuse one of those three structs.
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  uint32_t IdentCoordinateur = 0;
};
TS_DECRIRE_RECORD(TypeNetPoleDisciplinaire, (Ident, OrigineCreation, Libelle, IdentCoordinateur))

struct TypeNetPonderation {
  uint32_t Ident = 0;
  double Numerateur = 0;
  // Both terms are stored instead of their quotient, so a ratio such as 2/3 keeps 2 and 3 exactly,
  // while the quotient itself has no exact double. A default record has 0 in both, and dividing
  // them gives no number, so fill the record or test this term before computing a ratio.
  double Denominateur = 0;
  bool DepuisSTSWEB = false;
};
TS_DECRIRE_RECORD(TypeNetPonderation, (Ident, Numerateur, Denominateur, DepuisSTSWEB))

// ============================== Stored forms ===============================
// Each declares its references and overrides the hooks its table needs.

// An older layout: read only.
#define TS_FORME_SCO_EG(NomForme, T, TNet)                                                  \
  class NomForme : public TNetXiScoTypeAncien<T, TNet> {                                    \
   public:                                                                                  \
    TS_CLASSE(NomForme, TNetXiSco)                                                          \
    using TFormeStockeeAncienne::TFormeStockeeAncienne;                                     \
                                                                                            \
   protected:                                                                               \
    void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;                \
    void ApresConversionDepuisNet(const TNet& AStocke, T& AMemoire, IPtr<IErreur>& AErreur, \
                                  int32_t AMode) override;                                  \
  };
// A current layout whose conversions are the generic ones.
#define TS_FORME_SCO_EG_SIMPLE(NomForme, T, TNet)                            \
  class NomForme : public TNetXiScoType<T, TNet> {                           \
   public:                                                                   \
    TS_CLASSE(NomForme, TNetXiSco)                                           \
    using TFormeStockeeGenerique::TFormeStockeeGenerique;                    \
                                                                             \
   protected:                                                                \
    void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override; \
  };
// A current layout with conversions of its own.
#define TS_FORME_SCO_EG_ECRITURE(NomForme, T, TNet)                                         \
  class NomForme : public TNetXiScoType<T, TNet> {                                          \
   public:                                                                                  \
    TS_CLASSE(NomForme, TNetXiSco)                                                          \
    using TFormeStockeeGenerique::TFormeStockeeGenerique;                                   \
                                                                                            \
   protected:                                                                               \
    void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;                \
    void ApresConversionDepuisNet(const TNet& AStocke, T& AMemoire, IPtr<IErreur>& AErreur, \
                                  int32_t AMode) override;                                  \
    void ApresConversionVersNet(const T& AMemoire, TNet& AStocke, IPtr<IErreur>& AErreur,   \
                                uint32_t ANumero, int32_t AMode) override;                  \
  };

TS_FORME_SCO_EG_SIMPLE(TNetInfosDemandeRemplacement, TypeInfosDemandeRemplacement,
                       TypeNetInfosDemandeRemplacement)
TS_FORME_SCO_EG_ECRITURE(TNetEtablissement, TypeEtablissement, TypeNetEtablissement)
TS_FORME_SCO_EG_ECRITURE(TNetEtablissementBase, TypeEtablissementBase, TypeNetEtablissementBase)
TS_FORME_SCO_EG(TNetEtablissementBaseScoAvant2300, TypeEtablissementBase,
                TypeNetEtablissementBaseScoAvant2300)
TS_FORME_SCO_EG(TNetEtablissementBaseScoAvant2200, TypeEtablissementBase,
                TypeNetEtablissementBaseScoAvant2200)
TS_FORME_SCO_EG_ECRITURE(TNetEtiquetteCours, TypeEtiquetteCours, TypeNetEtiquetteCours)
TS_FORME_SCO_EG_SIMPLE(TNetFiliere, TypeFiliere, TypeNetFiliere)
TS_FORME_SCO_EG_SIMPLE(TNetFonctionProf, TypeFonctionProf, TypeNetFonctionProf)
TS_FORME_SCO_EG_SIMPLE(TNetGenreEtablissement, TypeGenreEtablissement, TypeNetGenreEtablissement)
TS_FORME_SCO_EG_SIMPLE(TNetGrade, TypeGrade, TypeNetGrade)
TS_FORME_SCO_EG_SIMPLE(TNetGroupe, TypeGroupe, TypeNetGroupe)
TS_FORME_SCO_EG(TNetGroupeAvant21, TypeGroupe, TypeNetGroupeAvant21)
TS_FORME_SCO_EG_SIMPLE(TNetGroupeGEP, TypeGroupeGEP, TypeNetGroupeGEP)
TS_FORME_SCO_EG_SIMPLE(TNetHorsEquipePedagogiqueRestreinte, TypeHorsEquipePedagogiqueRestreinte,
                       TypeNetHorsEquipePedagogiqueRestreinte)
TS_FORME_SCO_EG(TNetHorsEquipePedagogiqueRestreinteAvant2400, TypeHorsEquipePedagogiqueRestreinte,
                TypeNetHorsEquipePedagogiqueRestreinteAvant2400)
TS_FORME_SCO_EG_ECRITURE(TNetInformationBase, TypeInformationBase, TypeNetInformationBase)
TS_FORME_SCO_EG(TNetInformationBaseScoAvant24, TypeInformationBase,
                TypeNetInformationBaseScoAvant24)
TS_FORME_SCO_EG(TNetInformationBaseScoAvant23, TypeInformationBase,
                TypeNetInformationBaseScoAvant23)
TS_FORME_SCO_EG(TNetInformationBaseScoAvant22, TypeInformationBase,
                TypeNetInformationBaseScoAvant22)
TS_FORME_SCO_EG_SIMPLE(TNetInspecteurPedagogique, TypeInspecteurPedagogique,
                       TypeNetInspecteurPedagogique)
TS_FORME_SCO_EG(TNetInspecteurPedagogiqueAvant23, TypeInspecteurPedagogique,
                TypeNetInspecteurPedagogiqueAvant23)
TS_FORME_SCO_EG_ECRITURE(TNetPartieDeClasse, TypePartieDeClasse, TypeNetPartieDeClasse)
TS_FORME_SCO_EG_ECRITURE(TNetPartition, TypePartition, TypeNetPartition)
TS_FORME_SCO_EG_SIMPLE(TNetPeriodeCalendrier, TypePeriodeCalendrier, TypeNetPeriodeCalendrier)
TS_FORME_SCO_EG_SIMPLE(TNetPoleDisciplinaire, TypePoleDisciplinaire, TypeNetPoleDisciplinaire)
TS_FORME_SCO_EG_SIMPLE(TNetPonderation, TypePonderation, TypeNetPonderation)

#undef TS_FORME_SCO_EG
#undef TS_FORME_SCO_EG_ECRITURE
#undef TS_FORME_SCO_EG_SIMPLE

// Gives back their labels to the predefined technological streams (STI2D,
// ST2S, STD2A, first and final years) of an article that the older stream
// form read and activated the action for.
class TActionRenommageLibelleArticleInitiaux : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  // The call concerns the one article ANumero and not the whole table, and runs after reading. In
  // the older numbering the streams concerned are 12 and 21 for STI2D, 14 and 23 for ST2S, and 15
  // and 24 for STD2A, first year before final year. The STL streams, 13 and 22, are not among
  // them.
  void Executer(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
};

// Files below 24: origins of the older enumeration, copied by value; each
// article read activates the renaming action (when the form has one).
class TNetFiliereScoAvant24 : public TNetXiScoTypeAncien<TypeFiliere, TypeNetFiliereScoAvant24> {
 public:
  // The declared ancestor is the common class TNetXiSco and not the template instantiation that
  // C++ derives from. The forms generated by the macros above follow the same convention, so keep
  // it when adding a form by hand.
  TS_CLASSE(TNetFiliereScoAvant24, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // Not owned: the form's list of post-read actions owns it.
  void SetActionRenommage(TActionRenommageLibelleArticleInitiaux* AAction) { FAction = AAction; }
  // This override replaces the whole conversion, whereas the older forms made by the macro only
  // add a step after the generic one. Every field must therefore be dealt with here. Copying the
  // origin by value holds because the current enumeration added its two entries at the end: an old
  // 40 is still the last vocational entry, and 41 and 42 cannot come from such a file.
  void ConvertirDepuisNet(const TypeNetFiliereScoAvant24& AStocke, TypeFiliere& AMemoire,
                          IPtr<IErreur>& AErreur, int32_t AMode) override;

 protected:
 private:
  // Null until SetActionRenommage is called, and a null pointer simply means that no renaming is
  // activated. Set it before the articles are read, since activation happens article by article
  // during the reading. The list that owns the action must live at least as long as this form uses
  // it.
  TActionRenommageLibelleArticleInitiaux* FAction = nullptr;
};

// The post-read converter "Cvt_EnseignementLivretScolaire": when the
// report-book teachings are empty, asks the report-book service to fill
// them from the official data. A failure of the service is swallowed.
class TLecteurFilieresOfficielles : public TObjetInterfacable,
                                    public virtual IConvertisseurPostLecture {
 public:
  // The class derives virtually from the interface and also names it in the interface list below.
  // Both are needed when an interface is added: the base class gives the methods, the list makes
  // the interface known to the object system.
  TS_CLASSE(TLecteurFilieresOfficielles, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  explicit TLecteurFilieresOfficielles(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  // The test for empty teachings only has a meaning once the tables are loaded, so this has to run
  // after the reading. It also makes a repeated run harmless: once the teachings are filled they
  // are no longer empty, and data already present in the base is left alone.
  void Convertir(IPtr<IErreur>& AErreur) override;

 private:
  // A plain pointer that this class never deletes, so the base must outlive the converter. The
  // constructor stores it without a test.
  TBaseXi* FBase;
};
// As an inline constexpr array it is one object shared by the units that include this header. Use
// the constant instead of retyping the text, so that the places that name the converter cannot
// drift apart.
inline constexpr char16_t KNomConvertisseurFilieres[] = u"Cvt_EnseignementLivretScolaire";

// The label of a predefined stream (origin 1 to 42); empty otherwise.
UString LibelleFiliereStd(TypeOrigineCreationFiliere AOrigine);

// ============================== Declarations ===============================

const TDeclarationTableStockee& DeclarationInfosDemandeRemplacement();
// The result is a reference to a const object, so callers share the declaration and must not try
// to alter or release it. A caller that keeps the address relies on the object staying alive after
// the call.
const TDeclarationTableStockee& DeclarationEtablissement();
// One declaration stands for the table and not for one layout. This table has three forms, for
// files below 22, from 22 and from 23, and a further layout change adds a form without adding a
// function here.
const TDeclarationTableStockee& DeclarationEtablissementBase();
const TDeclarationTableStockee& DeclarationEtiquetteCours();
// The older form of this table is the handwritten TNetFiliereScoAvant24, which can carry a
// post-read action. Setting up that form therefore takes one step more than for the forms made by
// the macros: the action has to be handed to it.
const TDeclarationTableStockee& DeclarationFiliere();
const TDeclarationTableStockee& DeclarationFonctionProf();
const TDeclarationTableStockee& DeclarationGenreEtablissement();
const TDeclarationTableStockee& DeclarationGrade();
const TDeclarationTableStockee& DeclarationGroupe();
const TDeclarationTableStockee& DeclarationGroupeGEP();
const TDeclarationTableStockee& DeclarationHorsEquipePedagogiqueRestreinte();
// The table with the most layouts of this header: the current form and three older ones. Choosing
// the wrong one between 22, 23 and 24 would not fail on the operation byte but quietly give
// another operation.
const TDeclarationTableStockee& DeclarationInformationBase();
const TDeclarationTableStockee& DeclarationInspecteurPedagogique();
const TDeclarationTableStockee& DeclarationPartieDeClasse();
const TDeclarationTableStockee& DeclarationPartition();
const TDeclarationTableStockee& DeclarationPeriodeCalendrier();
const TDeclarationTableStockee& DeclarationPoleDisciplinaire();
// A new table needs its record, its form and a function in this list, and must then also be
// appended by AjouterDeclarationsEtablissementsGroupes. Without that last step the declaration
// exists but is absent from the list that the caller receives.
const TDeclarationTableStockee& DeclarationPonderation();

// The stored tables of this group, appended to AListe.
// Establishments, course tags, streams, functions, groups, base
// information, class parts, periods, weightings.
void AjouterDeclarationsEtablissementsGroupes(TListeDeclarationsTables& AListe);

}  // namespace tessaron
