// The stored forms of the room groups, rooms, sites, sequence times and the
// staging services: their stored records (in stored byte order), the form
// classes whose conversions are particular, the declarations of the tables
// and their initial-record creators.
#pragma once

#include <cstdint>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_ServiceGEP.h"

namespace tessaron {

struct IServiceSite;
class TListeProxiesServicesInvocables;

// --- Stored records.

struct TypeNetRelationSalles {
  uint32_t Ident = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentSalle = 0;
  uint32_t PrioriteSalle = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationSalles, (Ident, IdentGroupe, IdentSalle, PrioriteSalle))

struct TypeNetSalle {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NombreDOccurences = 0;
  uint32_t Capacite = 0;
  uint32_t IdentSite = 0;
  UString Infos;
  UString EmailResponsable;
};
TS_DECRIRE_RECORD(TypeNetSalle,
                  (Ident, Nom, NombreDOccurences, Capacite, IdentSite, Infos, EmailResponsable))

struct TypeNetSalleKIVAvant2200 {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NombreDOccurences = 0;
  uint32_t Capacite = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentSalleGEP = 0;
  UString Infos;
  UString EmailResponsable;
};
TS_DECRIRE_RECORD(TypeNetSalleKIVAvant2200, (Ident, Nom, NombreDOccurences, Capacite, IdentSite,
                                             IdentSalleGEP, Infos, EmailResponsable))

struct TypeNetSequenceHoraire {
  uint32_t Ident = 0;
  uint32_t Sequence = 0;
  UString Code;
  bool AffichageEcran = false;
  bool AffichageImpression = false;
};
TS_DECRIRE_RECORD(TypeNetSequenceHoraire,
                  (Ident, Sequence, Code, AffichageEcran, AffichageImpression))

struct TypeNetServiceGEP {
  uint32_t Ident = 0;
  bool TypeGroupe = false;  // a group (true) or a division
  UString Matricule;
  UString NumeroAgent;
  uint32_t IdentModalite = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t DureeEnseignee = 0;
  uint32_t DureeEnseignementGroupe = 0;
  uint32_t DureeCoursPlaces = 0;
  uint32_t DureePonderee = 0;
  uint8_t ModaliteDElection = 0;
  bool Traite = false;
  uint32_t IdentEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeNetServiceGEP, (Ident, TypeGroupe, Matricule, NumeroAgent, IdentModalite,
                                      IdentMatiere, IdentProfesseur, IdentGroupe, IdentDiscipline,
                                      DureeEnseignee, DureeEnseignementGroupe, DureeCoursPlaces,
                                      DureePonderee, ModaliteDElection, Traite, IdentEtablissement))

struct TypeNetSite {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Nom;
  TColor Couleur = 0;
};
TS_DECRIRE_RECORD(TypeNetSite, (Ident, OrigineCreation, Nom, Couleur))

// --- Forms with particular conversions.

class TNetSalle : public TNetXiScoType<TypeSalle, TypeNetSalle> {
 public:
  TS_CLASSE(TNetSalle, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetSalle& AStocke, TypeSalle& AMemoire, IPtr<IErreur>&,
                                int32_t) override;
  void ApresConversionVersNet(const TypeSalle& AMemoire, TypeNetSalle& AStocke, IPtr<IErreur>&,
                              uint32_t, int32_t) override;
};

// The responsible's e-mail of these files is not read.
class TNetSalleKIVAvant2200 : public TNetXiScoTypeAncien<TypeSalle, TypeNetSalleKIVAvant2200> {
 public:
  TS_CLASSE(TNetSalleKIVAvant2200, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  void ConvertirDepuisNet(const TypeNetSalleKIVAvant2200& AStocke, TypeSalle& AMemoire,
                          IPtr<IErreur>& AErreur, int32_t AMode) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// The group is a staging group or a staging division, by the stored flag.
class TNetServiceGEP : public TNetXiScoType<TypeServiceGEP, TypeNetServiceGEP> {
 public:
  TS_CLASSE(TNetServiceGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetServiceGEP& AStocke, TypeServiceGEP& AMemoire,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  void ApresConversionVersNet(const TypeServiceGEP& AMemoire, TypeNetServiceGEP& AStocke,
                              IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

const TDeclarationTableStockee& DeclarationRelationSalles();
const TDeclarationTableStockee& DeclarationSalle();
const TDeclarationTableStockee& DeclarationSequenceHoraire();
const TDeclarationTableStockee& DeclarationServiceGEP();
const TDeclarationTableStockee& DeclarationSite();

// The initial-record creators: the room with the empty name (the reserved
// empty room), the default timetable sequences of an empty table, the
// principal site "Principal" ($C0C0C0). Services' failures are swallowed.
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireArticlesInitiauxSalle(TBaseXi* ABaseXi);
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireArticlesInitiauxSequenceHoraire(
    TBaseXi* ABaseXi);
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireArticlesInitiauxSite(TBaseXi* ABaseXi);

// The base's site service (nil without one).
IPtr<IServiceSite> GetServiceSite(const TBaseXi* ABaseXi);
IPtr<IServiceSite> GetServiceSite(const TListeProxiesServicesInvocables* AListe);

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsSallesSites(TListeDeclarationsTables& AListe);

}  // namespace tessaron
