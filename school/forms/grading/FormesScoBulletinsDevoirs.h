// Stored forms of the grading and report tables: appreciations, head
// teacher's opinions, grading bases, report-card layouts, class workbook and
// its categories, councils and their convocations, tests, assessments, exam
// series, quiz runs, history of averages and report-book information.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoTypeLong.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/grading/TablesScoQCM.h"

namespace tessaron {

class TBaseXi;
class TBaseXiSco;

// A reference of the stored record to a table class.
inline TReferenceStockee RefBD(const char16_t* AIdent, const char16_t* ANumero,
                               const TClasse& ACible, bool AObligatoire = false) {
  // The address of ACible goes into the result, so the class object has to outlive the reference;
  // a temporary would bind to the parameter and leave a dangling pointer. Designated initialisers
  // must follow the order in which TReferenceStockee declares its members, and members not named
  // here take their defaults. AObligatoire is false unless the caller passes it, so a reference is
  // optional by default.
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

// The texts of the predefined articles.
extern const char16_t* const KLibelleAppreciationProfPrincipal;
extern const char16_t* const KNomBulletinStandard;
extern const char16_t* const KLibelleAvisNonRempli;
// Indexed by origin 1 to 6 (0: unused).
extern const char16_t* const KLibellesAvisChefDEtablissement[7];
// The bound of 7 is part of the declared type. A definition with another number of entries does
// not compile where this header is included, so adding a category text means changing both places.
extern const char16_t* const KLibellesCategoriesCahierDeTexte[7];
// A row owns nothing: the texts are raw pointers, so they must point to storage that lasts as long
// as the table, as string literals do.
struct TExamenScolairePredefini {
  TypeOrigineCreationExamenScolaire Origine;
  const char16_t* Abreviation;
  const char16_t* Libelle;  // short and long
  const char16_t* LibelleOption;
};
// Code that loops over the rows can take the count from the array type, since the bound of 4 is
// visible here; an added row has to change this bound too.
extern const TExamenScolairePredefini KExamensScolairesPredefinis[4];
// The errors of the kinds a table does not accept.
extern const char16_t* const KIndividuInexistant;
extern const char16_t* const KRessourceInexistante;
extern const char16_t* const KParticipantConseilInexistant;

// --- APPRECIATION, APPRECIATIONANNUELLE, APPRECIATIONGENERIQUE.

struct TypeNetAppreciation {
  // This is the record's own identifier. The links to a pupil, class, service and period are also
  // plain 32-bit numbers and not pointers, so a stored record can be read before the records it
  // points to are at hand.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentService = 0;
  uint32_t IdentPeriode = 0;
  uint32_t Rang = 0;
  UString Intitule;
  uint16_t Evolution = 0;
};
// The macro knows only the names it is given, so a field added to the struct but left out of this
// list would not be described. The list follows the declaration order, which makes a missing name
// easy to spot.
TS_DECRIRE_RECORD(TypeNetAppreciation, (Ident, IdentEleve, IdentClasse, IdentService, IdentPeriode,
                                        Rang, Intitule, Evolution))

class TNetAppreciation : public TNetXiScoType<TypeAppreciation, TypeNetAppreciation> {
 public:
  // The second argument names TNetXiSco, while the direct C++ base is the template instance for
  // this pair of model and stored records. The classes below do the same, so a new one should
  // follow this pattern. The constructors come from the template through the using declaration.
  TS_CLASSE(TNetAppreciation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // A stored identifier is only a number until its target table is declared here, in entries of
  // the type that RefBD builds. A new link field therefore needs both an entry in this method and
  // a name in the record's description.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

struct TypeNetAppreciationAnnuelle {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentService = 0;
  bool Prioritaire = false;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetAppreciationAnnuelle, (Ident, IdentEleve, IdentMetaMatiere, IdentNiveau,
                                                IdentService, Prioritaire, Libelle))

class TNetAppreciationAnnuelle
    : public TNetXiScoType<TypeAppreciationAnnuelle, TypeNetAppreciationAnnuelle> {
 public:
  TS_CLASSE(TNetAppreciationAnnuelle, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

struct TypeNetAppreciationGenerique {
  uint32_t Ident = 0;
  uint32_t IdentFamilleGenerique = 0;
  UString Libelle;
  uint32_t IdentProfesseur = 0;
};
// The teacher's identifier comes after the text, not beside the family identifier. The order is
// that of the struct, and grouping the identifiers here alone would make the two lists disagree.
TS_DECRIRE_RECORD(TypeNetAppreciationGenerique,
                  (Ident, IdentFamilleGenerique, Libelle, IdentProfesseur))

class TNetAppreciationGenerique
    : public TNetXiScoType<TypeAppreciationGenerique, TypeNetAppreciationGenerique> {
 public:
  TS_CLASSE(TNetAppreciationGenerique, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- AVISCHEFDETABLISSEMENT.

struct TypeNetAvisChefDEtablissement {
  uint32_t Ident = 0;
  // The origin is held as one byte and not as the model's enumeration. The labels for these
  // opinions use index 1 to 6 in a table of seven, so a value has to be checked against that range
  // before it serves as an index.
  uint8_t OrigineCreation = 0;
  UString Libelle;
  int32_t Ordre = 0;
  bool Actif = false;
};
// Apart from its own Ident the record holds no identifier of another record, which is why the
// class below does not override DeclarerReferences.
TS_DECRIRE_RECORD(TypeNetAvisChefDEtablissement, (Ident, OrigineCreation, Libelle, Ordre, Actif))

class TNetAvisChefDEtablissement
    : public TNetXiScoType<TypeAvisChefDEtablissement, TypeNetAvisChefDEtablissement> {
 public:
  TS_CLASSE(TNetAvisChefDEtablissement, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// Six origins, without "assez favorable" (3 and above move up by one).
struct TypeNetAvisChefDEtablissementScoAvant24_0_5_0 {
  uint32_t Ident = 0;
  // The different field name keeps the older numbering from being mistaken for the current one.
  // With the shift by one from 3 upwards, a stored 2 stays 2, a stored 3 becomes 4 and a stored 5
  // becomes 6, the last index of the label table.
  uint8_t OrigineCreationAvant24_0_5_0 = 0;
  UString Libelle;
  // The field stays in the record although its value is not read. Without it Actif would move from
  // fifth to fourth place in the description and no longer line up with records of the older
  // layout.
  int32_t OrdreNonLu = 0;
  bool Actif = false;
};
TS_DECRIRE_RECORD(TypeNetAvisChefDEtablissementScoAvant24_0_5_0,
                  (Ident, OrigineCreationAvant24_0_5_0, Libelle, OrdreNonLu, Actif))

class TNetAvisChefDEtablissementAvant24_0_5_0
    : public TNetXiScoTypeAncien<TypeAvisChefDEtablissement,
                                 TypeNetAvisChefDEtablissementScoAvant24_0_5_0> {
 public:
  // The template argument for the model is the same as in the current class, so both stored
  // layouts end in one model type and the rest of the program needs no second kind of opinion.
  TS_CLASSE(TNetAvisChefDEtablissementAvant24_0_5_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  // The stored record is passed read-only and the model record is writable, so the older origin
  // can be taken from s and its current value written to m. AErreur is a reference to a pointer,
  // which lets the method hand an error back to its caller.
  void ApresConversionDepuisNet(const TypeNetAvisChefDEtablissementScoAvant24_0_5_0& s,
                                TypeAvisChefDEtablissement& m, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
};

// --- BASESPROFESSEURS.

struct TypeNetBasesProfesseurs {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t NoGeneration = 0;
  uint8_t Vecteur = 0;
  // The braces value-initialise the member. Without them, a table made of built-in types would
  // start with indeterminate contents in a freshly created record.
  TypeTableauInfosRecuperees InfosRecuperees{};
};
TS_DECRIRE_RECORD(TypeNetBasesProfesseurs,
                  (Ident, IdentProfesseur, NoGeneration, Vecteur, InfosRecuperees))

class TNetBasesProfesseurs : public TNetXiScoType<TypeBasesProfesseurs, TypeNetBasesProfesseurs> {
 public:
  TS_CLASSE(TNetBasesProfesseurs, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- BULLETIN.

using TypeNetIntituleBulletin = TypeIntituleBulletin;
using TypeNetTableauAppreciationsProfesseurs = TypeTableauAppreciationsProfesseurs;
using TypeNetTableauAppreciationsGenerales = TypeTableauAppreciationsGenerales;
using TypeNetEsthetiqueBulletin = TypeEsthetiqueBulletin;
using TypeNetParamEsthetiqueBulletin = TypeParamEsthetiqueBulletin;
// Eight entries, indexed by TypeBlocsPiedDeBulletinSCOAvant22.
using TypeNetParamEsthetiqueBulletinScoAvant22 = std::array<TypeEsthetiqueBulletin, 8>;
// The enumerators run from 0 to 7 and serve as positions in the eight-entry array above. They
// describe data already stored, so inserting or reordering one would make older records give their
// settings to the wrong foot block.
enum TypeBlocsPiedDeBulletinSCOAvant22 : uint8_t {
  BPB_VieScolaireSCOAvant22,
  BPB_OrientationSCOAvant22,
  BPB_CertificatSCOAvant22,
  BPB_CompetenceSCOAvant22,
  BPB_AppreciationCDCSCOAvant22,
  // This is value 5. Its settings are used twice in the nine-entry layout: they stay at 5 and are
  // also the source for the work placements at 6, which the older layout did not have.
  BPB_CommentaireSCOAvant22,
  BPB_SignataireSCOAvant22,
  // This is value 7, the last index of the older array; the same block sits at 8 in the current
  // layout. An index from this enumeration must not be used on a current record from 6 upwards
  // without conversion.
  BPB_BulletinDeClasseSCOAvant22
};

struct TypeNetBulletin {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Nom;
  UString Titre;
  bool AfficherEnTete = false;
  UString NomEntete;
  bool AfficherNaissance = false;
  bool Afficher2ndPrenom = false;
  bool AfficherNoNational = false;
  bool AfficherPhotoEleve = false;
  bool AfficherRegime = false;
  bool AfficherRedoublant = false;
  bool AfficherEtabPrecedent = false;
  // The field sits in the middle of the record, not at its end. It is 14th here, where the layout
  // below 22 has AfficherEffectif, so older records cannot be read as a shortened form of this one
  // and need their own struct.
  bool AfficherVilleEtabPrecedent = false;
  bool AfficherEffectif = false;
  bool AfficherMEF = false;
  bool AfficherProfPrincipal = false;
  bool AfficherDateConseil = false;
  // Despite a name like those of the flags around it, this is a byte and not a bool, so it can
  // hold more than two choices. Testing it as true or false would merge the non-zero values.
  uint8_t AfficherDestinataire = 0;
  bool DestinataireNomPlusPrenom = false;
  bool DestinataireFormatEnveloppe = false;
  bool AfficherDateDuJour = false;
  bool AfficherMention = false;
  UString TexteMention;
  bool AjoutMentionNoDePage = false;
  bool AfficherVolumeHoraire = false;
  bool AfficherCoefficient = false;
  bool AfficherNombreDevoirs = false;
  bool AfficherMoyenneEleve = false;
  bool GriserLaColonne = false;
  bool AfficherMoyenneEleveEnGras = false;
  bool AfficherNbPointsEleve = false;
  bool AfficherMoyenneClasse = false;
  bool AfficherMoyenneInfSup = false;
  bool AfficherRappelMoyenne = false;
  bool AfficherMoyenneAnnuelle = false;
  bool AfficherClassementEleve = false;
  TypeEvolutionEleve EvolutionEleve;
  bool AfficherMoyenneGenerale = false;
  TypeNetTableauAppreciationsProfesseurs Appreciations{};
  // The count is stored beside the table instead of being derived from it. Code that changes the
  // entries has to keep the two in step, and a count read from storage should be held within the
  // table's size before it bounds a loop.
  uint32_t NombreAppreciations = 0;
  bool AfficherMoyenneSupInf_Classe = false;
  bool AfficherRepartitionMoyenne_Classe = false;
  bool AfficherAbsences_Pied = false;
  bool AfficherCadreAdresse = false;
  bool AfficherAbsencesInjustifiees_Pied = false;
  bool AfficherRetards_Pied = false;
  bool AfficherHCoursManquees_Pied = false;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TypeTableauVisibiliteOrientation OrientationVisible{};
  TypeNetTableauAppreciationsGenerales AppreciationsGenerales{};
  uint32_t NombreAppreciationsGenerales = 0;
  TypeNetIntituleBulletin ASSR;
  TypeNetIntituleBulletin B2I;
  TypeNetIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  bool AfficherItemsValides = false;
  bool AfficherEvaluations = false;
  bool AfficherResponsable = false;
  UString NomSignataire;
  bool AfficherSignature = false;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  bool OrientationPortrait = false;
  // This member has nine entries where the older layouts have eight, and the positions differ from
  // 6 upwards. The type alias is therefore a different one in the two older structs.
  TypeNetParamEsthetiqueBulletin EsthetiqueBulletin{};
  bool AfficherECTS = false;
  bool AfficherOrientationComplete = false;
  bool AfficherNombreAbsenceInternat = false;
  bool AfficherNombreAbsenceDemiPension = false;
  bool AfficherCachetEtablissement = false;
  bool AfficherNomCoSignataire = false;
  UString NomCoSignataire;
  bool AfficherCoSignature = false;
  uint32_t IdentEntete = 0;
  // The layouts below 22 have no such field, so their reader has to supply the label itself; the
  // five fields from here to the end are the ones those records lack.
  TypeNetIntituleBulletin AppreciationProfPrincipal;
  bool AfficherInfosGeneralesStages = false;
  bool AfficherEntrepriseStage = false;
  bool AfficherAppreciationsProfReferents = false;
  bool AfficherAppreciationsMDS = false;
};
// The long form takes the fields in two parenthesised groups, which must be read as one list: 40
// names up to Appreciations, then 39 from NombreAppreciations, 79 in all, as many as the struct
// declares. A new field belongs in the group that matches its place in the struct.
TS_DECRIRE_RECORD_LONG(
    TypeNetBulletin,
    (Ident, OrigineCreation, Nom, Titre, AfficherEnTete, NomEntete, AfficherNaissance,
     Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime, AfficherRedoublant,
     AfficherEtabPrecedent, AfficherVilleEtabPrecedent, AfficherEffectif, AfficherMEF,
     AfficherProfPrincipal, AfficherDateConseil, AfficherDestinataire, DestinataireNomPlusPrenom,
     DestinataireFormatEnveloppe, AfficherDateDuJour, AfficherMention, TexteMention,
     AjoutMentionNoDePage, AfficherVolumeHoraire, AfficherCoefficient, AfficherNombreDevoirs,
     AfficherMoyenneEleve, GriserLaColonne, AfficherMoyenneEleveEnGras, AfficherNbPointsEleve,
     AfficherMoyenneClasse, AfficherMoyenneInfSup, AfficherRappelMoyenne, AfficherMoyenneAnnuelle,
     AfficherClassementEleve, EvolutionEleve, AfficherMoyenneGenerale, Appreciations),
    (NombreAppreciations, AfficherMoyenneSupInf_Classe, AfficherRepartitionMoyenne_Classe,
     AfficherAbsences_Pied, AfficherCadreAdresse, AfficherAbsencesInjustifiees_Pied,
     AfficherRetards_Pied, AfficherHCoursManquees_Pied, ParamAffPunitions, ParamAffSanctions,
     OrientationVisible, AppreciationsGenerales, NombreAppreciationsGenerales, ASSR, B2I, AFPS,
     AffichageCompetence, AfficherItemsValides, AfficherEvaluations, AfficherResponsable,
     NomSignataire, AfficherSignature, AffichageAbsenceBulletinClasse, OrientationPortrait,
     EsthetiqueBulletin, AfficherECTS, AfficherOrientationComplete, AfficherNombreAbsenceInternat,
     AfficherNombreAbsenceDemiPension, AfficherCachetEtablissement, AfficherNomCoSignataire,
     NomCoSignataire, AfficherCoSignature, IdentEntete, AppreciationProfPrincipal,
     AfficherInfosGeneralesStages, AfficherEntrepriseStage, AfficherAppreciationsProfReferents,
     AfficherAppreciationsMDS))

class TNetBulletin : public TNetXiScoType<TypeBulletin, TypeNetBulletin> {
 public:
  TS_CLASSE(TNetBulletin, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Below 22: no AfficherVilleEtabPrecedent, eight aesthetic entries, nothing
// after IdentEntete.
struct TypeNetBulletinAvant22_0_0 {
  // This struct mirrors records already written, so it must stay as it is when TypeNetBulletin
  // gains or loses a field. Changing it to follow the current layout would make those records
  // unreadable.
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Nom;
  UString Titre;
  bool AfficherEnTete = false;
  UString NomEntete;
  bool AfficherNaissance = false;
  bool Afficher2ndPrenom = false;
  bool AfficherNoNational = false;
  bool AfficherPhotoEleve = false;
  bool AfficherRegime = false;
  bool AfficherRedoublant = false;
  bool AfficherEtabPrecedent = false;
  bool AfficherEffectif = false;
  bool AfficherMEF = false;
  bool AfficherProfPrincipal = false;
  bool AfficherDateConseil = false;
  uint8_t AfficherDestinataire = 0;
  bool DestinataireNomPlusPrenom = false;
  bool DestinataireFormatEnveloppe = false;
  bool AfficherDateDuJour = false;
  bool AfficherMention = false;
  UString TexteMention;
  bool AjoutMentionNoDePage = false;
  bool AfficherVolumeHoraire = false;
  bool AfficherCoefficient = false;
  bool AfficherNombreDevoirs = false;
  bool AfficherMoyenneEleve = false;
  bool GriserLaColonne = false;
  bool AfficherMoyenneEleveEnGras = false;
  bool AfficherNbPointsEleve = false;
  bool AfficherMoyenneClasse = false;
  bool AfficherMoyenneInfSup = false;
  bool AfficherRappelMoyenne = false;
  bool AfficherMoyenneAnnuelle = false;
  bool AfficherClassementEleve = false;
  TypeEvolutionEleve EvolutionEleve;
  bool AfficherMoyenneGenerale = false;
  TypeNetTableauAppreciationsProfesseurs Appreciations{};
  uint32_t NombreAppreciations = 0;
  bool AfficherMoyenneSupInf_Classe = false;
  bool AfficherRepartitionMoyenne_Classe = false;
  bool AfficherAbsences_Pied = false;
  bool AfficherCadreAdresse = false;
  bool AfficherAbsencesInjustifiees_Pied = false;
  bool AfficherRetards_Pied = false;
  bool AfficherHCoursManquees_Pied = false;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TypeTableauVisibiliteOrientation OrientationVisible{};
  TypeNetTableauAppreciationsGenerales AppreciationsGenerales{};
  uint32_t NombreAppreciationsGenerales = 0;
  TypeNetIntituleBulletin ASSR;
  TypeNetIntituleBulletin B2I;
  TypeNetIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  bool AfficherItemsValides = false;
  bool AfficherEvaluations = false;
  bool AfficherResponsable = false;
  UString NomSignataire;
  bool AfficherSignature = false;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  bool OrientationPortrait = false;
  // The index here is TypeBlocsPiedDeBulletinSCOAvant22, so entry 6 is the signatory, whereas
  // entry 6 of the current layout is the work placements.
  TypeNetParamEsthetiqueBulletinScoAvant22 EsthetiqueBulletin{};
  bool AfficherECTS = false;
  bool AfficherOrientationComplete = false;
  bool AfficherNombreAbsenceInternat = false;
  bool AfficherNombreAbsenceDemiPension = false;
  bool AfficherCachetEtablissement = false;
  bool AfficherNomCoSignataire = false;
  UString NomCoSignataire;
  bool AfficherCoSignature = false;
  // This is the one identifier of another record among the direct fields, and the reason why the
  // reader below 22 overrides DeclarerReferences.
  uint32_t IdentEntete = 0;
};
// The groups hold 39 and 34 names, 73 in all. That is six fewer than the current 79: one for the
// town of the previous school and five for the fields after IdentEntete.
TS_DECRIRE_RECORD_LONG(
    TypeNetBulletinAvant22_0_0,
    (Ident, OrigineCreation, Nom, Titre, AfficherEnTete, NomEntete, AfficherNaissance,
     Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime, AfficherRedoublant,
     AfficherEtabPrecedent, AfficherEffectif, AfficherMEF, AfficherProfPrincipal,
     AfficherDateConseil, AfficherDestinataire, DestinataireNomPlusPrenom,
     DestinataireFormatEnveloppe, AfficherDateDuJour, AfficherMention, TexteMention,
     AjoutMentionNoDePage, AfficherVolumeHoraire, AfficherCoefficient, AfficherNombreDevoirs,
     AfficherMoyenneEleve, GriserLaColonne, AfficherMoyenneEleveEnGras, AfficherNbPointsEleve,
     AfficherMoyenneClasse, AfficherMoyenneInfSup, AfficherRappelMoyenne, AfficherMoyenneAnnuelle,
     AfficherClassementEleve, EvolutionEleve, AfficherMoyenneGenerale, Appreciations),
    (NombreAppreciations, AfficherMoyenneSupInf_Classe, AfficherRepartitionMoyenne_Classe,
     AfficherAbsences_Pied, AfficherCadreAdresse, AfficherAbsencesInjustifiees_Pied,
     AfficherRetards_Pied, AfficherHCoursManquees_Pied, ParamAffPunitions, ParamAffSanctions,
     OrientationVisible, AppreciationsGenerales, NombreAppreciationsGenerales, ASSR, B2I, AFPS,
     AffichageCompetence, AfficherItemsValides, AfficherEvaluations, AfficherResponsable,
     NomSignataire, AfficherSignature, AffichageAbsenceBulletinClasse, OrientationPortrait,
     EsthetiqueBulletin, AfficherECTS, AfficherOrientationComplete, AfficherNombreAbsenceInternat,
     AfficherNombreAbsenceDemiPension, AfficherCachetEtablissement, AfficherNomCoSignataire,
     NomCoSignataire, AfficherCoSignature, IdentEntete))

// Below 21: also without AfficherItemsValides and AfficherEvaluations, ending
// at EsthetiqueBulletin; the stored origin is not read.
struct TypeNetBulletinAvant21_0_0 {
  uint32_t Ident = 0;
  // The byte is kept so that Nom and the fields after it hold their places, and its name marks
  // that the value must not be passed on to the model.
  uint8_t OrigineCreationNonLue = 0;
  UString Nom;
  UString Titre;
  bool AfficherEnTete = false;
  UString NomEntete;
  bool AfficherNaissance = false;
  bool Afficher2ndPrenom = false;
  bool AfficherNoNational = false;
  bool AfficherPhotoEleve = false;
  bool AfficherRegime = false;
  bool AfficherRedoublant = false;
  bool AfficherEtabPrecedent = false;
  bool AfficherEffectif = false;
  bool AfficherMEF = false;
  bool AfficherProfPrincipal = false;
  bool AfficherDateConseil = false;
  uint8_t AfficherDestinataire = 0;
  bool DestinataireNomPlusPrenom = false;
  bool DestinataireFormatEnveloppe = false;
  bool AfficherDateDuJour = false;
  bool AfficherMention = false;
  UString TexteMention;
  bool AjoutMentionNoDePage = false;
  bool AfficherVolumeHoraire = false;
  bool AfficherCoefficient = false;
  bool AfficherNombreDevoirs = false;
  bool AfficherMoyenneEleve = false;
  bool GriserLaColonne = false;
  bool AfficherMoyenneEleveEnGras = false;
  bool AfficherNbPointsEleve = false;
  bool AfficherMoyenneClasse = false;
  bool AfficherMoyenneInfSup = false;
  bool AfficherRappelMoyenne = false;
  bool AfficherMoyenneAnnuelle = false;
  bool AfficherClassementEleve = false;
  TypeEvolutionEleve EvolutionEleve;
  bool AfficherMoyenneGenerale = false;
  TypeNetTableauAppreciationsProfesseurs Appreciations{};
  uint32_t NombreAppreciations = 0;
  bool AfficherMoyenneSupInf_Classe = false;
  bool AfficherRepartitionMoyenne_Classe = false;
  bool AfficherAbsences_Pied = false;
  bool AfficherCadreAdresse = false;
  bool AfficherAbsencesInjustifiees_Pied = false;
  bool AfficherRetards_Pied = false;
  bool AfficherHCoursManquees_Pied = false;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TypeTableauVisibiliteOrientation OrientationVisible{};
  TypeNetTableauAppreciationsGenerales AppreciationsGenerales{};
  uint32_t NombreAppreciationsGenerales = 0;
  TypeNetIntituleBulletin ASSR;
  TypeNetIntituleBulletin B2I;
  TypeNetIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  // This field follows AffichageCompetence directly and is 57th here. In the layout below 22 the
  // 57th is AfficherItemsValides and this one is 59th, so reading one layout as the other would
  // mix up the flags without any type mismatch to reveal it.
  bool AfficherResponsable = false;
  UString NomSignataire;
  bool AfficherSignature = false;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  bool OrientationPortrait = false;
  TypeNetParamEsthetiqueBulletinScoAvant22 EsthetiqueBulletin{};
};
// The groups hold 39 and 23 names, 62 in all. Compared with the 73 of the layout below 22, two
// flags are missing in the middle and nine fields after EsthetiqueBulletin.
TS_DECRIRE_RECORD_LONG(
    TypeNetBulletinAvant21_0_0,
    (Ident, OrigineCreationNonLue, Nom, Titre, AfficherEnTete, NomEntete, AfficherNaissance,
     Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime, AfficherRedoublant,
     AfficherEtabPrecedent, AfficherEffectif, AfficherMEF, AfficherProfPrincipal,
     AfficherDateConseil, AfficherDestinataire, DestinataireNomPlusPrenom,
     DestinataireFormatEnveloppe, AfficherDateDuJour, AfficherMention, TexteMention,
     AjoutMentionNoDePage, AfficherVolumeHoraire, AfficherCoefficient, AfficherNombreDevoirs,
     AfficherMoyenneEleve, GriserLaColonne, AfficherMoyenneEleveEnGras, AfficherNbPointsEleve,
     AfficherMoyenneClasse, AfficherMoyenneInfSup, AfficherRappelMoyenne, AfficherMoyenneAnnuelle,
     AfficherClassementEleve, EvolutionEleve, AfficherMoyenneGenerale, Appreciations),
    (NombreAppreciations, AfficherMoyenneSupInf_Classe, AfficherRepartitionMoyenne_Classe,
     AfficherAbsences_Pied, AfficherCadreAdresse, AfficherAbsencesInjustifiees_Pied,
     AfficherRetards_Pied, AfficherHCoursManquees_Pied, ParamAffPunitions, ParamAffSanctions,
     OrientationVisible, AppreciationsGenerales, NombreAppreciationsGenerales, ASSR, B2I, AFPS,
     AffichageCompetence, AfficherResponsable, NomSignataire, AfficherSignature,
     AffichageAbsenceBulletinClasse, OrientationPortrait, EsthetiqueBulletin))

// The older readers: the eight aesthetic entries go to entries 0 to 7 (the
// converter of the foot blocks places them), the head teacher's
// appreciation gets its label.
class TNetBulletinAvant22_0_0
    : public TNetXiScoTypeAncien<TypeBulletin, TypeNetBulletinAvant22_0_0> {
 public:
  TS_CLASSE(TNetBulletinAvant22_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // The foot blocks need a step of their own because a plain copy leaves eight entries in a table
  // of nine. A correct order is 7 to 8, then 6 to 7, then 5 to 6. Starting with 6 to 7 would
  // overwrite the class report's settings before they reached 8.
  void ApresConversionDepuisNet(const TypeNetBulletinAvant22_0_0& s, TypeBulletin& m,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
};

// The header is the predefined one; the origin follows the name.
class TNetBulletinAvant21_0_0
    : public TNetXiScoTypeAncien<TypeBulletin, TypeNetBulletinAvant21_0_0> {
 public:
  TS_CLASSE(TNetBulletinAvant21_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  // The stored record has no IdentEntete, so the header cannot come from a reference and has to be
  // set during this step; this is also why the class does not override DeclarerReferences.
  void ApresConversionDepuisNet(const TypeNetBulletinAvant21_0_0& s, TypeBulletin& m,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
};

// The aesthetic settings of an older layout (eight entries by the older foot
// blocks) in a layout's nine entries: 0 to 5 kept, the work placements (6)
// take the comment's (5), the signatory and class report move from 6 and 7
// to 7 and 8. The moves come first, so that no entry is overwritten before
// it is read.
void PlacerBlocsPiedDeBulletinAvant22(TypeParamEsthetiqueBulletin& AEsthetique);

// --- CAHIERDETEXTE, CATEGORIECAHIERDETEXTE.

struct TypeNetCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  TypeDomaine Domaine;
  bool Publie = false;
  UString CommentairePrive;
  // The model calls its counterpart NumeroDetachementCDT. Such a pair, an identifier in the stored
  // record and a number in the model, is what RefBD takes as its first two arguments.
  uint32_t IdentDetachementCDT = 0;
};
TS_DECRIRE_RECORD(TypeNetCahierDeTexte,
                  (Ident, IdentCours, Domaine, Publie, CommentairePrive, IdentDetachementCDT))

class TNetCahierDeTexte : public TNetXiScoType<TypeCahierDeTexte, TypeNetCahierDeTexte> {
 public:
  TS_CLASSE(TNetCahierDeTexte, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// The layout below 24 differs from the current one only by the missing last field, so the five
// fields here have the same names, types and order as there.
struct TypeNetCahierDeTexteAvant24 {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  TypeDomaine Domaine;
  bool Publie = false;
  UString CommentairePrive;
};
TS_DECRIRE_RECORD(TypeNetCahierDeTexteAvant24,
                  (Ident, IdentCours, Domaine, Publie, CommentairePrive))

class TNetCahierDeTexteAvant24
    : public TNetXiScoTypeAncien<TypeCahierDeTexte, TypeNetCahierDeTexteAvant24> {
 public:
  TS_CLASSE(TNetCahierDeTexteAvant24, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // The stored record, the error and the mode have no parameter names because the body uses none
  // of them: the missing value is a constant, and this step cannot report a failure.
  void ApresConversionDepuisNet(const TypeNetCahierDeTexteAvant24&, TypeCahierDeTexte& m,
                                IPtr<IErreur>&, int32_t) override {
    // The older record says nothing about a detachment, so the number is set to 0 explicitly. The
    // result then does not depend on what m held before the conversion.
    m.NumeroDetachementCDT = 0;
  }
};

struct TypeNetCategorieCahierDeTexte {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
// The category has no identifier besides its own, so its class declares no references, unlike the
// workbook entry above.
TS_DECRIRE_RECORD(TypeNetCategorieCahierDeTexte, (Ident, OrigineCreation, Libelle))

class TNetCategorieCahierDeTexte
    : public TNetXiScoType<TypeCategorieCahierDeTexte, TypeNetCategorieCahierDeTexte> {
 public:
  TS_CLASSE(TNetCategorieCahierDeTexte, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- The declarations of the report tables.
const TDeclarationTableStockee& DeclarationAppreciation();
// These functions return const references, so the declarations must outlive the call, and callers
// can read them or keep their address but not change them.
const TDeclarationTableStockee& DeclarationAppreciationAnnuelle();
const TDeclarationTableStockee& DeclarationAppreciationGenerique();
const TDeclarationTableStockee& DeclarationAvisChefDEtablissement();
const TDeclarationTableStockee& DeclarationBasesProfesseurs();
// One declaration stands for the table, although three classes read it: the current layout and the
// two older ones, which all convert to TypeBulletin.
const TDeclarationTableStockee& DeclarationBulletin();
const TDeclarationTableStockee& DeclarationCahierDeTexte();
const TDeclarationTableStockee& DeclarationCategorieCahierDeTexte();

// The stored tables of this group, appended to AListe.
// Appreciations, report-card layouts, councils, tests, assessments, exam
// series.
void AjouterDeclarationsBulletinsDevoirs(TListeDeclarationsTables& AListe);

}  // namespace tessaron
