// The managers of a users base's initial records: the one data server of
// the process ("MonoServeur"), the supervisor and the guest, the
// administration group and the assignments that give the supervisor and
// the guest that group on the data server. Each run looks the records up
// again and records their roles (current data server, supervisor, guest,
// administration group, protected records); unless it only checks, it
// creates what is missing, through the users base's services so that a
// creation passes the same checks and notifications as a client's. A
// creation a service refuses leaves the record absent: the later steps
// that need it do nothing. Main thread only.
#pragma once

#include <cstdint>

#include "database/BaseXiUTI.h"
#include "database/XiCS.h"

namespace tessaron {

TS_RESOURCESTRING(RS_NomInvite, u"Invité");
inline constexpr char16_t CNomGroupeModification[] = u"Modification";
inline constexpr char16_t CNomGroupeConsultation[] = u"Consultation";

// The common base: the find-or-create operations, each answering the
// record's number, 0 when it neither exists nor could be created.
class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxUTI, TGestionnaireArticlesInitiaux)
  // ABase is not owned: the base owns its managers.
  explicit TGestionnaireArticlesInitiauxUTI(TBaseXiUTI* ABase)
      : TGestionnaireArticlesInitiaux(true), FBase(ABase) {}

  uint32_t TrouverOuCreerServeurDonnees(bool AVerifierSeulement, const UString& ANomSysteme);
  // The first user of kind AGenre, whatever his name or login.
  uint32_t TrouverOuCreerUtilisateurDeGenre(bool AVerifierSeulement, const UString& ACivilite,
                                            const UString& ANom, const UString& APrenom,
                                            const UString& ALogin, TypeGenreUtilisateur AGenre);
  uint32_t TrouverOuCreerUtilisateurDeLogin(bool AVerifierSeulement, const UString& ACivilite,
                                            const UString& ANom, const UString& APrenom,
                                            const UString& ALogin);
  // For GA_Admin, the first GA_Admin group whatever its name; by name otherwise.
  uint32_t TrouverOuCreerGroupe(bool AVerifierSeulement, TypeGenreAutorisation AAutorisation,
                                const UString& ANom,
                                const TypeConnexionAutoriseeGenreClientMetier& AConnexionAutorisee,
                                const TypeDroitsGenreClientMetier& ADroits);
  // An existing assignment of the user on that server is kept, whatever its group.
  uint32_t TrouverOuCreerAffectation(bool AVerifierSeulement, uint32_t AServeur, uint32_t AGroupe,
                                     uint32_t AUtilisateur);
  // The user named ANomUtilisateur (no first name) to the group ANomGroupe
  // on the current data server, when all three exist.
  void AffecterSurServeurCourant(bool AVerifierSeulement, const UString& ANomUtilisateur,
                                 const UString& ANomGroupe);

 protected:
  TBaseXiUTI* FBase;
};

class TGestionnaireServeursDonneesInitiaux : public TGestionnaireArticlesInitiauxUTI {
 public:
  TS_CLASSE(TGestionnaireServeursDonneesInitiaux, TGestionnaireArticlesInitiauxUTI)
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
};

// In single-server mode, "MonoServeur" is the current data server.
class TGestionnaireServeursDonneesInitiauxMonoServeur
    : public TGestionnaireServeursDonneesInitiaux {
 public:
  TS_CLASSE(TGestionnaireServeursDonneesInitiauxMonoServeur, TGestionnaireServeursDonneesInitiaux)
  using TGestionnaireServeursDonneesInitiaux::TGestionnaireServeursDonneesInitiaux;
  void CreerArticlesInitiaux(bool AVerifierSeulement) override;
};

// The supervisor ("SPR") and the guest ("INV"), found by kind, protected.
class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
 public:
  TS_CLASSE(TGestionnaireUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  void CreerArticlesInitiaux(bool AVerifierSeulement) override;
};

// The administration group, protected.
class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
 public:
  TS_CLASSE(TGestionnaireGroupesUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  void CreerArticlesInitiaux(bool AVerifierSeulement) override;
  // The rights a new group of that authorisation gets; none here.
  virtual TypeDroitsGenreClientMetier DroitsParDefaut(TypeGenreAutorisation AAutorisation);
};

class TGestionnaireAffectationsUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
 public:
  TS_CLASSE(TGestionnaireAffectationsUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
};

// The supervisor and the guest in the administration group on the current
// data server.
class TGestionnaireAffectationsUtilisateursInitiauxMonoProfil
    : public TGestionnaireAffectationsUtilisateursInitiaux {
 public:
  TS_CLASSE(TGestionnaireAffectationsUtilisateursInitiauxMonoProfil,
            TGestionnaireAffectationsUtilisateursInitiaux)
  using TGestionnaireAffectationsUtilisateursInitiaux::
      TGestionnaireAffectationsUtilisateursInitiaux;
  void CreerArticlesInitiaux(bool AVerifierSeulement) override;
};

// Declares on ABase the four managers above (single-server data servers,
// users, groups, mono-profile assignments), replacing the base's own.
// ABase's list of services must hold the users-base services when they run.
void DeclarerArticlesInitiauxUTI(TBaseXiUTI* ABase);

}  // namespace tessaron
