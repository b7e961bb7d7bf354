/*
 * Brings the rights of user groups read from an older base file to the current layout, then
 * deletes accounts that no longer belong. Group by group, the rights block is decoded into two
 * sets and a few numbers, passed through a chain of conversions entered at the file's version, and
 * encoded back, while the school-life array takes a single conversion. The cleanup works on the
 * tables of the whole base and has to run after they are filled, because it looks up logins,
 * assignments and the current data server.
 */
#include "school/files/ImplInterventionBaseUtilisateursSCO.h"

#include <vector>

#include "database/Ressources.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/model/people/ImplInitialisationDroitBUDeSCO.h"

namespace tessaron {

namespace interventions_uti {

using TEnsemble = TypeEnsembleDroitsKIV;

// Rights already present stay as they are, so a list may name one that is set, as C1 does with 64
// inside its own test of 64.
void Ajouter(TEnsemble& AEnsemble, std::initializer_list<int> ADroits) {
  for (int d : ADroits) AEnsemble.set(static_cast<size_t>(d));
}

void Retirer(TEnsemble& AEnsemble, std::initializer_list<int> ADroits) {
  for (int d : ADroits) AEnsemble.reset(static_cast<size_t>(d));
}

// Both bounds are included: 29 to 33 sets the five rights 29, 30, 31, 32 and 33. A start above the
// end sets nothing.
void AjouterPlage(TEnsemble& AEnsemble, int ADebut, int AFin) {
  for (int d = ADebut; d <= AFin; ++d) AEnsemble.set(static_cast<size_t>(d));
}

void RetirerPlage(TEnsemble& AEnsemble, int ADebut, int AFin) {
  for (int d = ADebut; d <= AFin; ++d) AEnsemble.reset(static_cast<size_t>(d));
}

// Set the right when ACondition holds, take it away otherwise.
void Selon(TEnsemble& AEnsemble, int ADroit, bool ACondition) {
  AEnsemble.set(static_cast<size_t>(ADroit), ACondition);
}

// Last link of the chain: C2 to C5 all end here, so it sees the sets as they left them. The order
// inside matters too, since several tests read rights that earlier steps may have changed.
void ConversionC1(TypeDroitsKIV& r, TypeGenreAutorisation a) {
  TEnsemble& A = r.Droits1;
  TEnsemble& B = r.Droits2;
  if (a == GA_Modif) Ajouter(B, {138});
  // Either right brings the whole group: a set holding only 46 leaves with 29 to 33 and 46, and so
  // does one holding only 29.
  if (A[46] || A[29]) {
    AjouterPlage(A, 29, 33);
    Ajouter(A, {46});
  }
  if (!B[180]) r.Nombre3 = 0;
  // The right is copied from its source, not merely added: a 152 already in the set is lost when
  // 61 is absent.
  Selon(A, 152, A[61]);
  Selon(A, 153, A[65]);
  if (A[130] || A[131] || A[132] || A[133]) AjouterPlage(A, 130, 133);
  RetirerPlage(B, 117, 121);
  if (a == GA_Modif) Ajouter(B, {176});
  // A consultation group loses 181 and 190 to 193 whatever its file said. For the other kinds 181
  // decides, and C2 may have just removed it for want of 142, which then takes 190 to 193 away as
  // well.
  if (a == GA_Consult || !B[181]) {
    Retirer(B, {181});
    RetirerPlage(B, 190, 193);
  } else {
    Ajouter(B, {181});
    AjouterPlage(B, 190, 193);
  }
  if (B[64]) {
    Ajouter(B, {62, 64});
    AjouterPlage(B, 198, 201);
  } else {
    RetirerPlage(B, 198, 201);
  }
  Selon(B, 188, B[57]);
  Selon(B, 189, B[152]);
  if (B[159]) {
    Ajouter(B, {157, 159});
    AjouterPlage(B, 194, 197);
  } else {
    RetirerPlage(B, 194, 197);
  }
  RetirerPlage(A, 72, 77);
  Retirer(A, {140, 141, 142});
  Retirer(B, {68});
  Ajouter(B, {164});
  Retirer(A, {99});
}

// These removals must come before C1, which derives 190 to 193 from the 181 that may be dropped
// here.
void ConversionC2(TypeDroitsKIV& r, TypeGenreAutorisation a) {
  TEnsemble& B = r.Droits2;
  if (!B[162]) Retirer(B, {80, 81});
  if (!B[142]) Retirer(B, {181});
  // Two levels: without 89 the whole range 182 to 187 goes; with 89 but without 87 only 185 to 187
  // go, and 182 to 184 keep their state.
  if (!B[89])
    RetirerPlage(B, 182, 187);
  else if (!B[87])
    Retirer(B, {185, 186, 187});
  ConversionC1(r, a);
}

void ConversionC3(TypeDroitsKIV& r, TypeGenreAutorisation a) {
  if (r.Droits2[87]) Ajouter(r.Droits2, {170});
  ConversionC2(r, a);
}

// Rights 178 and 179 are only taken away here, never granted: both need 89, and 179 needs 88 as
// well.
void ConversionC4(TypeDroitsKIV& r, TypeGenreAutorisation a) {
  TEnsemble& B = r.Droits2;
  if (!B[89])
    Retirer(B, {178, 179});
  else if (!B[88])
    Retirer(B, {179});
  if (r.Droits1[66]) Ajouter(B, {168, 169});
  if (a == GA_Admin) Ajouter(B, {68, 128, 171, 172});
  ConversionC3(r, a);
}

// Reads 80 and 81 as the file gave them, before C2 can remove them for want of 162. With 80, 81
// and 89 set, 177 is added and then 167, and both remain even if C2 drops 80 and 81 afterwards.
void ConversionC5(TypeDroitsKIV& r, TypeGenreAutorisation a) {
  TEnsemble& B = r.Droits2;
  if (!B[80])
    Retirer(B, {81, 167, 177});
  else if (B[89])
    Ajouter(B, {177});
  // Must follow the block above, which may just have added or removed 177.
  Selon(B, 167, B[81] && B[177]);
  // Whatever the file held for these two is discarded, and C4 then grants them again from right 66
  // of the first set. Swapping this line with the call would lose that grant.
  Retirer(B, {168, 169});
  ConversionC4(r, a);
}

// The school-life conversion of a set written by AVersion; the set itself
// from 4.0.0.2 on.
std::vector<uint8_t> ConvertirDroitsVieScolaire(const std::vector<uint8_t>& ADroits,
                                                const TypeVersion& AVersion) {
  if (AVersion < TypeVersion{3, 0, 1, 0}) return ConvertirDroitsSCOAvant3010(ADroits);
  if (AVersion < TypeVersion{3, 0, 2, 0}) return ConvertirDroitsSCOAvant3020(ADroits);
  if (AVersion < TypeVersion{4, 0, 0, 1}) return ConvertirDroitsSCOAvant4001(ADroits);
  if (AVersion < TypeVersion{4, 0, 0, 2}) return ConvertirDroitsSCOAvant4002(ADroits);
  return ADroits;
}

void Journaliser(const TChaineRessource& ATexte) {
  // Without a journal service the message is dropped and the caller carries on.
  if (auto j = GetJournauxEvenements())
    j->AjouterEvenement(u"Base", Charger(RS_Anomalie), 1, Charger(ATexte), UString());
}

// The current data server of the base: the single server, or the only one;
// 0 when there is none.
uint32_t ServeurCourant(TBaseXiUTI* ABase) {
  TXiServeurDonnees* t = ABase->ServeursDonnees();
  if (const uint32_t n = t->GetServeurDonneesUnique()) return n;
  const std::vector<uint32_t> LNumeros = t->GetNumerosArticles();
  // Several servers with no single one designated also give 0, as no choice between them can be
  // made; the purge then stops.
  return LNumeros.size() == 1 ? LNumeros.front() : 0;
}

// The user of the login, with every assignment of his, out of the tables.
void SupprimerCompteObsolete(TBaseXiUTI* ABase, UStringView ALogin) {
  TXiUtilisateur* u = ABase->Utilisateurs();
  const uint32_t n = u->GetUtilisateurParLoginEnClair(ALogin);
  // The login is unknown, so there is nothing to delete.
  if (n == 0) return;
  TXiAffectationUtilisateur* a = ABase->Affectations();
  // Assignments go before the user, so none is left naming a deleted record.
  for (uint32_t x : a->GetAffectationsDeLUtilisateur(n)) a->Supprimer(x);
  u->Supprimer(n);
}

// The supervisor and the guest, by the table's records or by their kind.
bool EstCompteProtege(TXiUtilisateur* AUtilisateurs, uint32_t ANumero) {
  if (ANumero == AUtilisateurs->NumeroSuperviseur() || ANumero == AUtilisateurs->NumeroInvite())
    return true;
  const TypeGenreUtilisateur g = AUtilisateurs->Article(ANumero).GenreUtilisateur;
  return g == GU_SuperUtilisateur || g == GU_Invite;
}

void PurgerSansAffectation(TBaseXiUTI* ABase) {
  TXiServeurDonnees* s = ABase->ServeursDonnees();
  const uint32_t LServeur = ServeurCourant(ABase);
  // Without a current server every lookup of an assignment below would be made for server 0, so
  // the purge gives up before touching a user.
  if (LServeur == 0) {
    Journaliser(RS_PurgeSansServeurCourant);
    return;
  }
  if (s->ServeurUniqueCree()) {
    Journaliser(RS_PurgeServeurCourantCree);
    return;
  }
  TXiUtilisateur* u = ABase->Utilisateurs();
  TXiAffectationUtilisateur* a = ABase->Affectations();
  for (uint32_t n : u->GetNumerosArticles()) {
    // Only the current server counts. If it is server 2, a user assigned on server 3 alone is
    // deleted.
    if (EstCompteProtege(u, n) || a->GetAffectation(LServeur, n) != 0) continue;
    // His assignments on other data servers would name no user: they go
    // with him.
    for (uint32_t x : a->GetAffectationsDeLUtilisateur(n)) a->Supprimer(x);
    u->Supprimer(n);
  }
}

}  // namespace interventions_uti

void ConvertirDroitsKIVDepuisVersion(TypeDroitsKIV& ADroits, TypeGenreAutorisation AAutorisation,
                                     const TypeVersion& AVersion) {
  using namespace interventions_uti;
  if (AVersion < TypeVersion{3, 0, 0, 1})
    ConversionC5(ADroits, AAutorisation);
  else if (AVersion < TypeVersion{3, 0, 0, 2})
    ConversionC4(ADroits, AAutorisation);
  else if (AVersion < TypeVersion{3, 0, 2, 0})
    ConversionC3(ADroits, AAutorisation);
  else if (AVersion < TypeVersion{3, 0, 3, 1})
    ConversionC2(ADroits, AAutorisation);
  else if (AVersion < TypeVersion{4, 0, 0, 1})
    ConversionC1(ADroits, AAutorisation);
}

TInterventionsBaseUtilisateursSCO::TInterventionsBaseUtilisateursSCO(
    TBaseXiUTI* ABase, IPtr<IInitialisationDroitBUDeSCO> ADroits)
    : TInterventionsBaseUtilisateurs(ABase), FDroits(std::move(ADroits)) {}

// Resolves the default service at the first use rather than in the constructor, then keeps it. The
// pointer returned is borrowed from the field, so callers must not release it.
IInitialisationDroitBUDeSCO* TInterventionsBaseUtilisateursSCO::Droits() {
  if (!FDroits) FDroits = InitialisationDroitBUDeSCOOuDefaut();
  return FDroits.get();
}

// Only the two client kinds listed are overwritten; rights the group holds for other kinds are
// left alone.
void TInterventionsBaseUtilisateursSCO::CorrigerGroupeAdministration(
    IInfosNetBase*, TypeGroupeUtilisateurs& AGroupe) {
  TypeDroitsGenreClientMetier LDefauts;
  Droits()->GetDroitsParDefaut(GA_Admin, LDefauts);
  for (const TypeGenreClientMetier c : {GCM_KIV, GCM_VIESCOLAIRE}) AGroupe.Droits[c] = LDefauts[c];
}

void TInterventionsBaseUtilisateursSCO::ConvertirDroitsGroupe(IInfosNetBase* ABase,
                                                              TypeGroupeUtilisateurs& AGroupe) {
  const TypeGenreAutorisation a = AGroupe.Autorisations;
  const TypeVersion LVersion = ABase->GetVersionFichier();
  TypeDroitsGenreClientMetier LDefauts;
  Droits()->GetDroitsParDefaut(a, LDefauts);
  // A reference into the group, so the assignments below change the group itself.
  std::vector<uint8_t>& LKIV = AGroupe.Droits[GCM_KIV];
  if (LKIV.empty()) {
    LKIV = LDefauts[GCM_KIV];
  } else {
    TypeDroitsKIV r;
    LireDroitsKIV(r, a, LKIV);
    ConvertirDroitsKIVDepuisVersion(r, a, LVersion);
    LKIV = EcrireDroitsKIV(r, a);
  }
  std::vector<uint8_t>& LSCO = AGroupe.Droits[GCM_VIESCOLAIRE];
  // Tested apart from the timetable block: a group may take the defaults for one array and a
  // conversion for the other. Defaults are used as they come, with no conversion.
  if (LSCO.empty())
    LSCO = LDefauts[GCM_VIESCOLAIRE];
  else
    LSCO = interventions_uti::ConvertirDroitsVieScolaire(LSCO, LVersion);
}

void TInterventionsBaseUtilisateursSCO::NettoyerApresLecture(const TypeVersion& AVersionFichier) {
  if (!FBase) return;
  // These accounts go whatever their assignments, and even when the purge that follows finds no
  // current server and stops.
  if (AVersionFichier < TypeVersion{2})
    for (const char16_t* LLogin : {u"ENT", u"SSO"})
      interventions_uti::SupprimerCompteObsolete(FBase, LLogin);
  interventions_uti::PurgerSansAffectation(FBase);
}

}  // namespace tessaron
