// The stored forms of the responsibles (current and older layouts), their
// situations and professions, the kinship links and hosted e-mail accounts,
// and the association tables of responsibles, professions and school-life
// establishments of teachers.
#pragma once

#include <cstdint>
#include <vector>

#include "database/NetBaseUTI.h"
#include "database/XiVoviVev.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoPunitionsRegimesOutils.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

// --- LIENPARENTE: every field copied.

class TNetLienParente : public TNetXiScoType<TypeLienParente, TypeLienParente> {
 public:
  TS_CLASSE(TNetLienParente, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- VOVIVEV: the six fields copied as they are; the password stays
// enciphered with its comparison mode and is never deciphered.

class TNetVoviVevCP : public TNetXiTransType<TypeVoviVev, TypeNetVoviVev> {
 public:
  TS_CLASSE(TNetVoviVevCP, TNetXiTrans)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // As the users base's form, the copies also run in mode 2.
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override {
    if (AMemoire)
      ConvertirDepuisNet(*static_cast<const TypeNetVoviVev*>(AStocke),
                         *static_cast<TypeVoviVev*>(AMemoire), AErreur, AMode);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>& AErreur,
                           uint32_t ANumero, int32_t AMode) override {
    ConvertirVersNet(*static_cast<const TypeVoviVev*>(AMemoire),
                     *static_cast<TypeNetVoviVev*>(AStocke), AErreur, ANumero, AMode);
  }
};
class TNetVoviVev : public TNetVoviVevCP {
 public:
  TS_CLASSE(TNetVoviVev, TNetVoviVevCP)
  using TNetVoviVevCP::TNetVoviVevCP;
};

const TDeclarationTableStockee& DeclarationLienParente();
const TDeclarationTableStockee& DeclarationVoviVev();

// --- PROFESSION: every field copied.

struct TypeNetProfession {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeNetProfession, (Ident, LibelleLong, LibelleCourt, CodeSconet))

// --- Association tables: two references unless told.

TS_RECORD_RELATION_PR(RelationProfesseurEtablissementVS, IdentProfesseur, IdentEtablissement)
TS_RECORD_RELATION_PR(RelationProfessionSituation, IdentProfession, IdentSituation)

struct TypeNetRelationEleveResponsable {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentResponsable = 0;
  uint32_t IdentLienParente = 0;
  bool DestinataireBulletin = false;
  bool DestinataireInfosEleve = false;
  bool DestinataireInfosProfesseur = false;
  bool DestinataireInfosRencontre = false;
  uint32_t ResponsableLegal = 0;
  bool AccesEspaceParents = false;
};
TS_DECRIRE_RECORD(TypeNetRelationEleveResponsable,
                  (Ident, IdentEleve, IdentResponsable, IdentLienParente, DestinataireBulletin,
                   DestinataireInfosEleve, DestinataireInfosProfesseur, DestinataireInfosRencontre,
                   ResponsableLegal, AccesEspaceParents))

TS_FORME_PR(Profession)
TS_FORME_PR(RelationEleveResponsable)
TS_FORME_PR(RelationProfesseurEtablissementVS)
TS_FORME_PR(RelationProfessionSituation)

// The declarations.
const TDeclarationTableStockee& DeclarationProfession();
const TDeclarationTableStockee& DeclarationRelationEleveResponsable();
const TDeclarationTableStockee& DeclarationRelationProfesseurEtablissementVS();
const TDeclarationTableStockee& DeclarationRelationProfessionSituation();

#define TS_CHAMPS_RESPONSABLE_AVANT21      \
  uint32_t Ident = 0;                      \
  UString Nom;                             \
  UString Prenoms;                         \
  uint32_t IdentSituation = 0;             \
  uint32_t IdentCivilite = 0;              \
  uint32_t IdentProfession = 0;            \
  uint32_t IdPrv = 0;                      \
  bool EstDelegue = false;                 \
  bool DestinataireInfosGenerales = false; \
  uint32_t NbEnfantsACharge = 0;           \
  uint32_t NbEnfantsSecondDegre = 0;       \
  uint32_t NbEnfantsEtablissement = 0;     \
  uint32_t IdentAuthentifiant = 0;         \
  uint32_t IdentAuthentifiantENT = 0;      \
  uint32_t IdentAuthentifiantCAS = 0;
struct TypeNetResponsable {
  TS_CHAMPS_RESPONSABLE_AVANT21
  uint32_t IdentAuthentifiantImportENT = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentVoviVev = 0;
  uint32_t IdentSconet = 0;
};
struct TypeNetResponsableAvant21 {
  TS_CHAMPS_RESPONSABLE_AVANT21
  uint32_t IdentCoordonnees = 0;
};
struct TypeNetResponsableAvant22 {
  TS_CHAMPS_RESPONSABLE_AVANT21
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentVoviVev = 0;
};
struct TypeNetResponsableAvant23 {
  TS_CHAMPS_RESPONSABLE_AVANT21
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentVoviVev = 0;
  uint32_t IdentSconet = 0;
};
#undef TS_CHAMPS_RESPONSABLE_AVANT21

struct TypeNetSituation {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};

TS_DECRIRE_RECORD(TypeNetResponsable,
                  (Ident, Nom, Prenoms, IdentSituation, IdentCivilite, IdentProfession, IdPrv,
                   EstDelegue, DestinataireInfosGenerales, NbEnfantsACharge, NbEnfantsSecondDegre,
                   NbEnfantsEtablissement, IdentAuthentifiant, IdentAuthentifiantENT,
                   IdentAuthentifiantCAS, IdentAuthentifiantImportENT, IdentCoordonnees,
                   IdentVoviVev, IdentSconet))
TS_DECRIRE_RECORD(TypeNetResponsableAvant21,
                  (Ident, Nom, Prenoms, IdentSituation, IdentCivilite, IdentProfession, IdPrv,
                   EstDelegue, DestinataireInfosGenerales, NbEnfantsACharge, NbEnfantsSecondDegre,
                   NbEnfantsEtablissement, IdentAuthentifiant, IdentAuthentifiantENT,
                   IdentAuthentifiantCAS, IdentCoordonnees))
TS_DECRIRE_RECORD(TypeNetResponsableAvant22,
                  (Ident, Nom, Prenoms, IdentSituation, IdentCivilite, IdentProfession, IdPrv,
                   EstDelegue, DestinataireInfosGenerales, NbEnfantsACharge, NbEnfantsSecondDegre,
                   NbEnfantsEtablissement, IdentAuthentifiant, IdentAuthentifiantENT,
                   IdentAuthentifiantCAS, IdentCoordonnees, IdentVoviVev))
TS_DECRIRE_RECORD(TypeNetResponsableAvant23,
                  (Ident, Nom, Prenoms, IdentSituation, IdentCivilite, IdentProfession, IdPrv,
                   EstDelegue, DestinataireInfosGenerales, NbEnfantsACharge, NbEnfantsSecondDegre,
                   NbEnfantsEtablissement, IdentAuthentifiant, IdentAuthentifiantENT,
                   IdentAuthentifiantCAS, IdentCoordonnees, IdentVoviVev, IdentSconet))
TS_DECRIRE_RECORD(TypeNetSituation, (Ident, LibelleLong, LibelleCourt, CodeSconet))

// --- Forms with something particular.

class TNetResponsable : public TNetXiScoType<TypeResponsable, TypeNetResponsable> {
 public:
  TS_CLASSE(TNetResponsable, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetResponsable&, TypeResponsable& m, IPtr<IErreur>&,
                                int32_t AMode) override {
    if (AMode == 0) m.EstExtrait = true;
  }
};

const TDeclarationTableStockee& DeclarationResponsable();
const TDeclarationTableStockee& DeclarationSituation();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsResponsables(TListeDeclarationsTables& AListe);

}  // namespace tessaron
