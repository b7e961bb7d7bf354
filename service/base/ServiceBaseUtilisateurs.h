// The base of every service of the users base, and the users base's
// declared services: a service of the users base is a declaration on the
// frame of service/base/ServiceDeclareXi.h over TBaseXiUTI, its proxy made
// with the users base's creation argument (16), its table's change notifier
// (database/NotificationBaseUtilisateurs.h) told of each successful write
// with the record's Ident. Every remote call on the users base runs in a
// transaction of its own (the annex-data manager of its list of services);
// the services open one only where they say so. Main thread only.
#pragma once

#include <cstdint>

#include "database/BaseXiUTI.h"
#include "service/base/ServiceBaseTransactionnel.h"
#include "service/base/ServiceDeclareXi.h"

namespace tessaron {

// The creation argument of the proxies of the users base's services (a
// school base's pass 10).
inline constexpr uint32_t KTypesDeClientBaseUtilisateurs = 16;

class TServiceBaseUtilisateurs : public TServiceBaseTransactionnel {
 public:
  TS_CLASSE(TServiceBaseUtilisateurs, TServiceBaseTransactionnel)
  // Neither the list nor the base is owned; a nil base stands for the users
  // base loaded in the process, found at each call.
  TServiceBaseUtilisateurs(TListeProxiesServicesInvocables* AListe, TBaseXiUTI* ABase)
      : TServiceBaseTransactionnel(AListe, ABase), FBaseUTI(ABase) {}

  // Raises "Base utilisateurs absente" when there is none.
  TBaseXiUTI* BaseUTI() const;
  TXiServeurDonnees* ServeursDonnees() const { return BaseUTI()->ServeursDonnees(); }
  TXiServeurSecondaire* ServeursSecondaires() const { return BaseUTI()->ServeursSecondaires(); }
  TXiUtilisateur* Utilisateurs() const { return BaseUTI()->Utilisateurs(); }
  TXiGroupeUtilisateurs* Groupes() const { return BaseUTI()->Groupes(); }
  TXiAffectationUtilisateur* Affectations() const { return BaseUTI()->Affectations(); }
  TXiVoviVev* VoviVev() const { return BaseUTI()->VoviVev(); }

 private:
  TBaseXiUTI* FBaseUTI;
};

// What a hook of a users-base service sees of the call being run.
struct TAppelDeclareUTI : TAppelDeclareDe<TBaseXiUTI> {};

using TOperationDeclareeUTI = TOperationDeclareeDe<TAppelDeclareUTI>;
using TLienDeclareUTI = TLienDeclareDe<TBaseXiUTI>;
using TDeclarationServiceUTI = TDeclarationServiceDe<TAppelDeclareUTI>;

// A declared service of the users base, registered in AListe when built.
class TServiceDeclareUTI : public TServiceDeclareDe<TAppelDeclareUTI, TServiceBaseUtilisateurs> {
 public:
  TS_CLASSE(TServiceDeclareUTI, TServiceBaseUtilisateurs)
  // ADeclaration outlives the service; see TServiceDeclareDe.
  TServiceDeclareUTI(TListeProxiesServicesInvocables* AListe, TBaseXiUTI* ABase,
                     const TDeclarationServiceUTI& ADeclaration);
};

// Raises EInvalidOperation: a method of AInterface the frame runs from its
// declaration, reached on the object of the hand-written methods.
[[noreturn]] void LeverOperationDeclareeUTI(const char16_t* AInterface);

// The tables of a users base, as a declaration names them.
TXiClientServeur_* TableServeursDonnees(TBaseXiUTI* ABase);
TXiClientServeur_* TableServeursSecondaires(TBaseXiUTI* ABase);
TXiClientServeur_* TableUtilisateurs(TBaseXiUTI* ABase);
TXiClientServeur_* TableGroupesUtilisateurs(TBaseXiUTI* ABase);
TXiClientServeur_* TableAffectationsUtilisateurs(TBaseXiUTI* ABase);

// The notifiers of those tables, as a declaration names them: the table's
// list of subscribers told (kind of change, Ident, table) once the base's
// current transaction commits (at once outside transactions); a rollback
// or a simulation tells nobody.
void NotifierServeursDonnees(TBaseXiUTI* ABase, TypeChangementDeclare AChangement, uint32_t AIdent);
void NotifierServeursSecondaires(TBaseXiUTI* ABase, TypeChangementDeclare AChangement,
                                 uint32_t AIdent);
void NotifierUtilisateurs(TBaseXiUTI* ABase, TypeChangementDeclare AChangement, uint32_t AIdent);
void NotifierGroupesUtilisateurs(TBaseXiUTI* ABase, TypeChangementDeclare AChangement,
                                 uint32_t AIdent);
void NotifierAffectationsUtilisateurs(TBaseXiUTI* ABase, TypeChangementDeclare AChangement,
                                      uint32_t AIdent);

// The kind of users-base change of a declared change.
TypeGenreModifBU GenreModifBU(TypeChangementDeclare AChangement);

// --- Who the call runs for, as the services check inside.

// True in the supervisor's session, and for the server's own work (no
// request's user registered, or the server's own context).
bool SessionSuperviseur();
// The users-base article of the request's user; 0 when none is registered.
uint32_t ArticleUtilisateurConnecte();
// Raises the default-article refusal of ATable outside the supervisor's
// session: what the supervisor alone may change.
void ControlerSessionSuperviseur(TCustomXi* ATable);

// --- The services a users base's list creates.

// Creates one service of the users base ABase on AListe.
using TypeCreationServiceBaseUtilisateurs = void (*)(TListeProxiesServicesInvocables* AListe,
                                                     TBaseXiUTI* ABase);

// A service of the users base: its class name and the GUID of its interface.
struct TypeServiceBaseUtilisateurs {
  const char16_t* Classe;
  TGUID Interface;
};

// The users-base services, in the order a list creates them.
inline constexpr TypeServiceBaseUtilisateurs KOrdreServicesBaseUtilisateurs[] = {
    {u"TServiceAffectationUtilisateur", TGUID::Depuis("{C6BA8A4C-97B3-4F82-9057-4BC9C5B9449B}")},
    {u"TServiceGroupeUtilisateurs", TGUID::Depuis("{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}")},
    {u"TServiceImportBaseUtilisateurs", TGUID::Depuis("{03638431-D4AB-4983-9913-2CD19A3CC7D0}")},
    {u"TServiceUtilisateur", TGUID::Depuis("{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}")},
    {u"TServiceServeurDonnees", TGUID::Depuis("{BDA51CA6-C2B0-4474-AC85-D051EC15A47E}")},
    {u"TServiceServeurSecondaire", TGUID::Depuis("{F8ACB6FC-5761-41FD-ABA9-C9E725C5EE16}")},
    {u"TServiceEtatServeurDonnees", TGUID::Depuis("{A3D81DBA-1D83-4D69-9125-967F96BBC9F6}")},
    {u"TServiceEtatServeurSecondaire", TGUID::Depuis("{FC3718F3-0C7E-4854-B3D4-CA89040759F8}")}};

// Registers the creation of the service named ANom (at start-up); returns
// true. A name registered twice keeps its first creation.
bool InscrireServiceBaseUtilisateurs(const char16_t* ANom,
                                     TypeCreationServiceBaseUtilisateurs ACreation);
// Registers a declared service under its declaration's name.
bool InscrireServiceDeclareUTI(const TDeclarationServiceUTI& (*ADeclaration)());
// Creates the registered services on AListe for ABase: those of
// KOrdreServicesBaseUtilisateurs in that order, then any other by name.
void CreerServicesBaseUtilisateurs(TListeProxiesServicesInvocables* AListe, TBaseXiUTI* ABase);

// Declares at namespace scope the users-base service whose declaration
// AFonction returns.
#define TS_DECLARER_SERVICE_UTI(AFonction)                       \
  [[maybe_unused]] static const bool TS_ServiceUTI_##AFonction = \
      ::tessaron::InscrireServiceDeclareUTI(&AFonction)

}  // namespace tessaron
