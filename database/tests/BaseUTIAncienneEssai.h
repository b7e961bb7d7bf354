// Users-base files as earlier versions wrote them, for the tests: stored
// tables that write their records in an older form, and a users base that
// writes its file as a given version did (its header's version, its tables
// in that version's forms, the server profiles below 4).
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "database/ChiffrementCorva.h"
#include "database/NetBaseUTI.h"
#include "foundation/noyau/Flux.h"
#include "foundation/services/InvocateurMultiple.h"
#include "foundation/systeme/CryptographieMS.h"

namespace tessaron::essai {

// The hexadecimal of the older fixed form of ATexte (a salt, then UTF-16
// characters under the keystream), as versions before 3.0.3 stored it.
template <size_t N>
inline UString HexaAncien(UStringView ATexte) {
  // Zero-filled, so a short text is padded to the fixed size. With N = 28 there are 24 bytes after
  // the salt, room for 12 characters; the loop stops at i = 12 because 2 * 12 + 1 = 25 is past the
  // end, and a longer text is cut without an error.
  std::vector<uint8_t> LDonnees(N - 4, 0);
  for (size_t i = 0; i < ATexte.size() && 2 * i + 1 < LDonnees.size(); ++i) {
    // Low byte first: 'A' (0x0041) gives 41 then 00, whatever the byte order of the machine.
    LDonnees[2 * i] = static_cast<uint8_t>(ATexte[i] & 0xFF);
    LDonnees[2 * i + 1] = static_cast<uint8_t>(ATexte[i] >> 8);
  }
  // A fixed salt makes the same text give the same hexadecimal on each run.
  const std::vector<uint8_t> LSel = {5, 6, 7, 8};
  std::array<uint8_t, N> a{};
  std::copy(LSel.begin(), LSel.end(), a.begin());
  // The salt stays in clear in the first 4 bytes, as a reader needs it to rebuild the keystream.
  // The padding is covered too, so even an empty text gives a non-empty result.
  TChiffrementCorva::AppliquerFluxCle(LDonnees.data(), a.data() + 4, LDonnees.size(),
                                      std::span(LSel));
  return OctetsEnHexa(a.data(), N);
}

// A stored table that writes its memory records through AEcrire: the test's
// writer of an older form.
template <class TM, class TS>
class TEcrivainFA : public TNetXiBaseUtilisateursType<TM, TS> {
 public:
  TS_CLASSE(TEcrivainFA, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursType<TM, TS>::TNetXiBaseUtilisateursType;
  // One writer per pair of TM and TS, shared by all tables of that type in the process. It must be
  // filled before a record is written, as calling an empty std::function throws.
  static inline std::function<void(TBaseXiUTI&, const TM&, TS&)> Ecrire;

 protected:
  // Reading leaves the memory record untouched and reports no error, so these tables serve for
  // writing only.
  void LireEnregistrement(const TS&, TM&, IPtr<IErreur>&) override {}
  void EcrireEnregistrement(const TM& m, TS& s, IPtr<IErreur>&) override {
    Ecrire(*this->GetBaseUTI(), m, s);
  }
};

// One constructor function for any table class T. The unnamed number and byte pointer are required
// by the signature but have no effect on what is built.
template <class T>
TNetXi* ConstruireFA(TNetBase* b, int32_t, const uint8_t*, IPtr<ISessionDeTravail> s,
                     const UString& n, TXiClientServeur_* t, TBaseXi* x) {
  return CreerNonCompte<T>(b, std::move(s), n, t, x);
}

// Older forms refer to a record by its Ident rather than its number in memory. Number 0 means no
// reference and stays 0 without a lookup.
inline uint32_t IdentFA(TXiClientServeur_* t, uint32_t n) {
  return n ? t->GetIdent(n) : 0;
}

using TEcrivainUtilisateur_3_0_1 = TEcrivainFA<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_1>;
using TEcrivainUtilisateur_3_0_2 = TEcrivainFA<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_2>;
using TEcrivainUtilisateur_3_0_3 = TEcrivainFA<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_3>;
using TEcrivainGroupe_3_0_1 =
    TEcrivainFA<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_3_0_1>;
using TEcrivainGroupe_3_0_2 =
    TEcrivainFA<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_3_0_2>;
using TEcrivainGroupe_4_0_0 =
    TEcrivainFA<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_4_0_0>;
// The data servers of the writer stand for the server profiles of the file.
using TEcrivainProfil = TEcrivainFA<TypeServeurDonnees, TypeNetProfilServeurAvant_4_0_0>;

// Overwrites all seven writers. OctetsFichierUTIAncien calls it only while
// TEcrivainUtilisateur_3_0_1::Ecrire is empty, so a test replacing that one should call this first
// if it needs the others.
inline void DeclarerEcrivainsFA() {
  TEcrivainUtilisateur_3_0_1::Ecrire = [](TBaseXiUTI& b, const TypeUtilisateur& m,
                                          TypeNetUtilisateurAvant_3_0_1& s) {
    s.Ident = m.Ident;
    s.GenreUtilisateur = m.GenreUtilisateur;
    s.NomUtilisateur = m.Nom;
    // Taken back to clear text, then put in the older form: 68 bytes less the salt hold 32
    // characters.
    s.LoginUtilisateurHexa = HexaAncien<68>(m.LoginUtilisateur.GetEnClair());
    // An empty stored value is not decrypted. An empty password is written as an empty string,
    // because HexaAncien would turn it into salt and covered padding that looks like a real one.
    const UString p = m.MotDePasse.FValeurChiffree.empty() ? UString() : m.MotDePasse.GetEnClair();
    s.MotDePasseHexa = p.empty() ? UString() : HexaAncien<28>(p);
    s.MDPModifiable = m.MDPModifiable;
    s.AdminPotentiel = m.AdminPotentiel;
    s.Email = m.Email;
    s.IdentifiantLDAP = m.IdentifiantLDAP;
    (void)b;
  };
  TEcrivainUtilisateur_3_0_2::Ecrire = [](TBaseXiUTI& b, const TypeUtilisateur& m,
                                          TypeNetUtilisateurAvant_3_0_2& s) {
    TypeNetUtilisateurAvant_3_0_1 a;
    // Goes through the static writer, so a test that replaces the 3_0_1 writer also changes what
    // this form and the 3_0_3 one contain.
    TEcrivainUtilisateur_3_0_1::Ecrire(b, m, a);
    // Filled by position: the order here must follow the fields of the stored type, and two
    // neighbours of the same type swapped would still compile.
    s = {a.Ident,           a.GenreUtilisateur,
         a.NomUtilisateur,  a.LoginUtilisateurHexa,
         a.MotDePasseHexa,  a.MDPModifiable,
         a.AdminPotentiel,  a.Email,
         a.IdentifiantLDAP, IdentFA(b.VoviVev(), m.NumeroVoviVev)};
  };
  TEcrivainUtilisateur_3_0_3::Ecrire = [](TBaseXiUTI& b, const TypeUtilisateur& m,
                                          TypeNetUtilisateurAvant_3_0_3& s) {
    TypeNetUtilisateurAvant_3_0_1 a;
    TEcrivainUtilisateur_3_0_1::Ecrire(b, m, a);
    // Only the enciphered texts and the plain flags come from the 3_0_1 record; the fields that
    // form lacks, such as Prenom and the telephone numbers, are read from the memory record.
    s = {a.Ident,
         a.GenreUtilisateur,
         m.Civilite,
         m.Nom,
         m.Prenom,
         a.LoginUtilisateurHexa,
         a.MotDePasseHexa,
         a.MDPModifiable,
         a.AdminPotentiel,
         m.Email,
         m.NumTelephoneFixe,
         m.NumTelephonePortable,
         m.IdentifiantLDAP,
         m.IdentifiantCAS,
         IdentFA(b.VoviVev(), m.NumeroVoviVev)};
  };
  TEcrivainGroupe_3_0_1::Ecrire = [](TBaseXiUTI&, const TypeGroupeUtilisateurs& m,
                                     TypeNetGroupeUtilisateursAvant_3_0_1& s) {
    // This form has no place for the VoviVev reference, and of the rights it keeps only the
    // GCM_KIV entry; the rest is lost in the file.
    s = {m.Ident, m.Nom, m.Autorisations, m.Droits[GCM_KIV], m.DeconnexionAuto, m.DelaiDeconnexion};
  };
  TEcrivainGroupe_3_0_2::Ecrire = [](TBaseXiUTI& b, const TypeGroupeUtilisateurs& m,
                                     TypeNetGroupeUtilisateursAvant_3_0_2& s) {
    s = {m.Ident,
         m.Nom,
         m.Autorisations,
         m.Droits[GCM_KIV],
         m.DeconnexionAuto,
         m.DelaiDeconnexion,
         IdentFA(b.VoviVev(), m.NumeroVoviVev)};
  };
  TEcrivainGroupe_4_0_0::Ecrire = [](TBaseXiUTI& b, const TypeGroupeUtilisateurs& m,
                                     TypeNetGroupeUtilisateursAvant_4_0_0& s) {
    // The fourth place, which holds the GCM_KIV rights in the 3_0_2 form, holds those of
    // GCM_VIESCOLAIRE here, and GCM_KIV moves to the end.
    s = {m.Ident,
         m.Nom,
         m.Autorisations,
         m.Droits[GCM_VIESCOLAIRE],
         m.DeconnexionAuto,
         m.DelaiDeconnexion,
         IdentFA(b.VoviVev(), m.NumeroVoviVev),
         m.Droits[GCM_KIV]};
  };
  TEcrivainProfil::Ecrire = [](TBaseXiUTI&, const TypeServeurDonnees& m,
                               TypeNetProfilServeurAvant_4_0_0& s) {
    // The fourth value and the last three are the same for every profile; a test can vary only the
    // others through its data server.
    s = {m.Ident,
         m.NomSysteme,
         m.ParametresPublication.PortTcpEcoute,
         u"base.nbx",
         m.ParametresPublication.NomMachineLocal,
         0x0100007F,
         true,
         true};
  };
}

// A users base that writes its file as version AVersion did: users, groups,
// assignments and server profiles in that version's forms.
class TNetBaseUTIAncienne : public TNetBaseUTI {
 public:
  TS_CLASSE(TNetBaseUTIAncienne, TNetBaseUTI)
  TNetBaseUTIAncienne(TBaseXi* ABaseXi, TGestionnaireInvocateursMultiples* ANotif,
                      TypeVersion AVersion)
      : TNetBaseUTI(0u, ABaseXi, 0u,
                    IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()), ANotif),
        FVersionAncienne(std::move(AVersion)) {}
  // The using line below keeps the inherited overloads callable, since this override would
  // otherwise hide them.
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = FVersionAncienne; }
  using TNetBaseUTI::GetVersionProgramme;
  void InstancierNetDonnees() override {
    // Calls the grandparent on purpose: TNetBaseUTI's own version is bypassed, and the tables are
    // declared below instead.
    TNetBaseTrans::InstancierNetDonnees();
    const uint8_t v1[] = {1};
    auto Declarer = [&](TConstructeurNetXi c, const TClasse& t, const char16_t* n) {
      CreerNetXi(c, t, 1, v1, n);
    };
    const TypeVersion& v = FVersionAncienne;
    Declarer(&ConstruireFA<TNetVoviVevUTI>, TXiVoviVev::ClasseStatique(), u"VoviVev");
    // Both branches store the same memory table, TXiServeurDonnees; below 4 it goes under the name
    // ProfilServeur and in the profile form.
    if (v < TypeVersion{4})
      Declarer(&ConstruireFA<TEcrivainProfil>, TXiServeurDonnees::ClasseStatique(),
               u"ProfilServeur");
    else
      Declarer(&ConstruireFA<TNetServeurDonnees>, TXiServeurDonnees::ClasseStatique(),
               u"ServeurDonnees");
    const TClasse& g = TXiGroupeUtilisateurs::ClasseStatique();
    // Tested from the oldest bound up, each bound excluded: 3.0.0 takes the 3_0_1 form, while
    // 3.0.1 itself fails the first test and takes the 3_0_2 form.
    if (v < TypeVersion{3, 0, 1})
      Declarer(&ConstruireFA<TEcrivainGroupe_3_0_1>, g, u"GroupeUtilisateurs");
    else if (v < TypeVersion{3, 0, 2})
      Declarer(&ConstruireFA<TEcrivainGroupe_3_0_2>, g, u"GroupeUtilisateurs");
    else if (v < TypeVersion{4, 0, 0})
      Declarer(&ConstruireFA<TEcrivainGroupe_4_0_0>, g, u"GroupeUtilisateurs");
    else
      Declarer(&ConstruireFA<TNetGroupeUtilisateurs>, g, u"GroupeUtilisateurs");
    const TClasse& u = TXiUtilisateur::ClasseStatique();
    // The bounds differ from those of the groups: at 3.0.3 users are already in the current form
    // while groups still use the 4_0_0 one.
    if (v < TypeVersion{3, 0, 1})
      Declarer(&ConstruireFA<TEcrivainUtilisateur_3_0_1>, u, u"Utilisateur");
    else if (v < TypeVersion{3, 0, 2})
      Declarer(&ConstruireFA<TEcrivainUtilisateur_3_0_2>, u, u"Utilisateur");
    else if (v < TypeVersion{3, 0, 3})
      Declarer(&ConstruireFA<TEcrivainUtilisateur_3_0_3>, u, u"Utilisateur");
    else
      Declarer(&ConstruireFA<TNetUtilisateur>, u, u"Utilisateur");
    // Assignments use the current table class whatever the version.
    Declarer(&ConstruireFA<TNetAffectationUtilisateur>, TXiAffectationUtilisateur::ClasseStatique(),
             u"AffectationUtilisateur");
  }

 private:
  TypeVersion FVersionAncienne;
};

// The bytes of the file that version AVersion of product AProduit wrote of
// the users base ARemplir fills (besides its initial articles).
inline std::vector<uint8_t> OctetsFichierUTIAncien(const TypeVersion& AVersion,
                                                   TypeProduitCorvalis AProduit,
                                                   const std::function<void(TBaseXiUTI*)>& ARemplir,
                                                   IPtr<IErreur>& AErreur) {
  // A test may have put a writer of its own in place.
  if (!TEcrivainUtilisateur_3_0_1::Ecrire) DeclarerEcrivainsFA();
  // Declared before the bases because the stored base is given its address; locals are destroyed
  // in reverse order, so it goes last.
  TGestionnaireInvocateursMultiples LNotif;
  // Owns the memory base, which is not reference counted here, and destroys it even if a step
  // below throws.
  struct TBase {
    TBaseXiUTI* Xi = CreerNonCompte<TBaseXiUTI>(0, 0u);
    ~TBase() { Xi->Detruire(); }
  } x;
  auto b = Nouveau<TNetBaseUTIAncienne>(x.Xi, &LNotif, AVersion);
  b->ConfigurerProduit(AProduit, 2, 0);
  // Done before ARemplir, so the caller's records are added to a base that is already set up.
  b->TerminerLecture(nullptr, true, AErreur);
  ARemplir(x.Xi);
  // Written as a stream: the writer cannot read its own forms back.
  TMemoryStream f;
  // AErreur is not tested between the steps: bytes are returned even when one fails, so the caller
  // has to check it.
  b->EcrireDansFlux(&f, nullptr, AErreur);
  // The stored base is released while the memory base it works on still exists; the stream keeps
  // the bytes.
  b = nullptr;
  return f.Octets();
}

}  // namespace tessaron::essai
