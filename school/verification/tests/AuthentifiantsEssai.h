// The holders' login services for the login verifiers' tests: recording
// doubles over PersonnesEssai.h's school that refuse a name another login
// of the same kind and population holds, as the services do, and give a
// fresh login named after the holder's field of that kind ("frais<n>").
#pragma once

#include <string>

#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/verification/tests/PersonnesEssai.h"

namespace tessaron::essai_personnes {

inline std::string Nu(uint32_t n) {
  return std::to_string(n);
}

inline std::string NomLogin(const TypeLoginChiffre& ALogin) {
  return VersUtf8(ALogin.GetEnClair());
}

// The field of AGenre in a holder record.
template <class T>
uint32_t& ChampLogin(T& r, TypeGenreAuthentifiant AGenre) {
  if (AGenre == GAut_ENT) return r.NumeroAuthentifiantENT;
  if (AGenre == GAut_CAS) return r.NumeroAuthentifiantCAS;
  if constexpr (requires { r.NumeroAuthentifiantTulvanex; })
    if (AGenre == GAut_Tulvanex) return r.NumeroAuthentifiantTulvanex;
  return r.NumeroAuthentifiant;
}

// Holder n's login of kind AGenre renamed (and its password set when
// AMotDePasse); raises when another login holds the name.
template <class TTable, class T>
void Renommer(TBaseXiSco* B, TTable* t, uint32_t n, TypeGenreAuthentifiant AGenre,
              const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre* AMotDePasse) {
  T r;
  t->LireExistant(n, r);
  const uint32_t LPropre = ChampLogin(r, AGenre);
  TypeAuthentifiant a = B->XiAuthentifiant()->Article(LPropre);
  const uint32_t LAutre = B->XiAuthentifiant()->TrouverParLogin(ALogin, AGenre, a.GenreConnexion);
  if (LAutre != 0 && LAutre != LPropre) throw Exception(u"login déjà pris");
  a.Login = ALogin;
  if (AMotDePasse != nullptr) a.MotDePasse = *AMotDePasse;
  B->XiAuthentifiant()->Modifier(LPropre, a);
}

template <class TTable, class T>
void Frais(TBaseXiSco* B, TTable* t, uint32_t n, TypeGenreAuthentifiant g, TypeGenreConnexion c) {
  T r;
  t->LireExistant(n, r);
  ChampLogin(r, g) = LoginFrais(B, g, c);
  t->Modifier(n, r);
}

class TProfesseursEssai : public TDouble, public TNonApplicable_IServiceProfesseur {
 public:
  TS_CLASSE(TProfesseursEssai, TDouble)
  TS_INTERFACES(IServiceProfesseur)
  using TDouble::TDouble;
  void AffecterAuthentifiantInitialDeGenre(uint32_t n, const TypeGenreAuthentifiant& g) override {
    J->Noter("Professeur.Authentifiant " + N(n) + " " + std::to_string(int(g)));
    Frais<TXiProfesseur, TypeProfesseur>(B, B->XiProfesseur(), n, g, GConnex_PersonnelProfs);
  }
  void ModifierSurModele(uint32_t n, TypeProfesseur& p, bool) override {
    J->Noter("Professeur.ModifierSurModele " + N(n) + " " + VersUtf8(p.Nom) + "|" +
             VersUtf8(p.Prenom));
    B->XiProfesseur()->Modifier(n, p);
  }
  void Supprimer(uint32_t n, const TypesForcageDonneesBloquantesSR& f,
                 const TypeEnsembleStatut&) override {
    J->Noter("Professeur.Supprimer " + N(n) + " " + N(f.Octets()[0]));
    B->XiProfesseur()->DoSupprimer(n);
  }
  void ModifierAuthentifiant(uint32_t n, TypeAuthentifiant& a, bool) override {
    J->Noter("Professeur.ModifierAuthentifiant " + N(n) + " " + NomLogin(a.Login));
    Renommer<TXiProfesseur, TypeProfesseur>(B, B->XiProfesseur(), n, GAut_Nebrix, a.Login,
                                            &a.MotDePasse);
  }
};

// Every name refused.
class TProfesseursRefusantEssai : public TProfesseursEssai {
 public:
  TS_CLASSE(TProfesseursRefusantEssai, TProfesseursEssai)
  using TProfesseursEssai::TProfesseursEssai;
  void ModifierAuthentifiant(uint32_t n, TypeAuthentifiant& a, bool) override {
    J->Noter("Professeur.ModifierAuthentifiant " + N(n));
    (void)a;
    throw Exception(u"nom refusé");
  }
};

// A fresh login named after the responsible.
class TResponsablesEssai : public TDouble, public TNonApplicable_IServiceResponsable {
 public:
  TS_CLASSE(TResponsablesEssai, TDouble)
  TS_INTERFACES(IServiceResponsable)
  using TDouble::TDouble;
  void AffecterAuthentifiantInitialDeGenre(uint32_t n, const TypeGenreAuthentifiant& g) override {
    J->Noter("Responsable.Authentifiant " + N(n) + " " + std::to_string(int(g)));
    TypeResponsable r = B->XiResponsable()->Article(n);
    TypeAuthentifiant a;
    B->XiAuthentifiant()->InitialiserArticle(&a);
    a.GenreAuthentifiant = g;
    a.GenreConnexion = GConnex_Resp;
    a.Login.SetEnClair(r.Nom);
    a.MotDePasse.SetEnClair(u"tire");
    ChampLogin(r, g) = B->XiAuthentifiant()->CreerArticle(a);
    B->XiResponsable()->Modifier(n, r);
  }
  void AffecterAuthentifiantParDefaut(uint32_t n) override {
    J->Noter("Responsable.AuthentifiantParDefaut " + N(n));
    Frais<TXiResponsable, TypeResponsable>(B, B->XiResponsable(), n, GAut_Nebrix, GConnex_Resp);
  }
  void AffecterAuthentifiantENTParDefaut(uint32_t n) override {
    J->Noter("Responsable.AuthentifiantENTParDefaut " + N(n));
    Frais<TXiResponsable, TypeResponsable>(B, B->XiResponsable(), n, GAut_ENT, GConnex_Resp);
  }
  void ModifierSurModele(uint32_t n, TypeResponsable& r) override {
    J->Noter("Responsable.ModifierSurModele " + N(n));
    B->XiResponsable()->Modifier(n, r);
  }
  void ModifierSurModeleAvecCoordonnees(uint32_t n, TypeResponsable& r,
                                        TypeCoordonnees& c) override {
    J->Noter("Responsable.ModifierSurModeleAvecCoordonnees " + N(n) + " " + VersUtf8(r.Nom) + "|" +
             VersUtf8(r.Prenoms) + "|" + VersUtf8(c.Adresse1));
    B->XiCoordonnees()->Modifier(r.NumeroCoordonnees, c);
    B->XiResponsable()->Modifier(n, r);
  }
  void ModifierAutorisationSMS(uint32_t n, bool AAutorise) override {
    J->Noter("Responsable.ModifierAutorisationSMS " + N(n) + " " + std::to_string(int(AAutorise)));
    TypeResponsable r = B->XiResponsable()->Article(n);
    TypeCoordonnees c = B->XiCoordonnees()->Article(r.NumeroCoordonnees);
    c.SMSAutorise = AAutorise;
    B->XiCoordonnees()->Modifier(r.NumeroCoordonnees, c);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Responsable.Supprimer " + N(n));
    B->XiResponsable()->DoSupprimer(n);
  }
  void ModifierAuthentifiant(uint32_t n, TypeAuthentifiant& a, bool) override {
    J->Noter("Responsable.ModifierAuthentifiant " + N(n) + " " + NomLogin(a.Login));
    Renommer<TXiResponsable, TypeResponsable>(B, B->XiResponsable(), n, GAut_Nebrix, a.Login,
                                              &a.MotDePasse);
  }
};

class TAuthentifiantsEssai : public TDouble, public TNonApplicable_IServiceAuthentifiant {
 public:
  TS_CLASSE(TAuthentifiantsEssai, TDouble)
  TS_INTERFACES(IServiceAuthentifiant)
  using TDouble::TDouble;
  void Supprimer(uint32_t n) override {
    J->Noter("Authentifiant.Supprimer " + N(n));
    B->XiAuthentifiant()->DoSupprimer(n);
  }
  void ModifierMotDePasse(uint32_t n, const TypeMotDePasseChiffre& m) override {
    J->Noter("Authentifiant.ModifierMotDePasse " + N(n));
    TypeAuthentifiant a = B->XiAuthentifiant()->Article(n);
    a.MotDePasse = m;
    B->XiAuthentifiant()->Modifier(n, a);
  }
};

// The pupils' login operations beside PersonnesEssai.h's.
class TElevesLoginsEssai : public TElevesEssai {
 public:
  TS_CLASSE(TElevesLoginsEssai, TElevesEssai)
  using TElevesEssai::TElevesEssai;
  void ModifierLogin(uint32_t n, const TypeLoginChiffre& l) override {
    J->Noter("Eleve.ModifierLogin " + N(n) + " " + NomLogin(l));
    Renommer<TXiEleve, TypeEleve>(B, B->XiEleve(), n, GAut_Nebrix, l, nullptr);
  }
  void ModifierLoginCAS(uint32_t n, const TypeLoginChiffre& l) override {
    J->Noter("Eleve.ModifierLoginCAS " + N(n) + " " + NomLogin(l));
    Renommer<TXiEleve, TypeEleve>(B, B->XiEleve(), n, GAut_CAS, l, nullptr);
  }
  void ModifierMotDePasse(uint32_t n, const TypeMotDePasseChiffre& m, bool) override {
    J->Noter("Eleve.ModifierMotDePasse " + N(n));
    TypeEleve e = B->XiEleve()->Article(n);
    TypeAuthentifiant a = B->XiAuthentifiant()->Article(e.NumeroAuthentifiant);
    a.MotDePasse = m;
    B->XiAuthentifiant()->Modifier(e.NumeroAuthentifiant, a);
  }
};

class TAuthentifiantsVerifiesEssai : public TPersonnesEssai {
 protected:
  TAuthentifiantsVerifiesEssai() {
    Substituer<IServiceEleve, TElevesLoginsEssai>();
    Inscrire<IServiceProfesseur, TProfesseursEssai>();
    Inscrire<IServiceResponsable, TResponsablesEssai>();
    Inscrire<IServiceAuthentifiant, TAuthentifiantsEssai>();
    for (const char16_t* n : {u"Martin", u"Bernard", u"Petit", u"Leroy"}) {
      TypeProfesseur p;
      B()->XiProfesseur()->ValeursParDefaut(p);
      p.Nom = n;
      p.NumeroAuthentifiant = LoginFrais(B(), GAut_Nebrix, GConnex_PersonnelProfs);
      p.NumeroAuthentifiantENT = LoginFrais(B(), GAut_ENT, GConnex_PersonnelProfs);
      p.NumeroAuthentifiantTulvanex = LoginFrais(B(), GAut_Tulvanex, GConnex_PersonnelProfs);
      Professeurs.push_back(Refs.Creer(B()->XiProfesseur(), p));
    }
    for (const char16_t* n : {u"Resp1", u"Resp2", u"abc"}) {
      TypeResponsable r;
      B()->XiResponsable()->ValeursParDefaut(r);
      r.Nom = n;
      TypeCoordonnees c;
      B()->XiCoordonnees()->ValeursParDefaut(c);
      c.Adresse1 = u"1 rue " + UString(n);
      r.NumeroCoordonnees = Refs.Creer(B()->XiCoordonnees(), c);
      r.NumeroAuthentifiant = LoginFrais(B(), GAut_Nebrix, GConnex_Resp);
      r.NumeroAuthentifiantENT = LoginFrais(B(), GAut_ENT, GConnex_Resp);
      Responsables.push_back(Refs.Creer(B()->XiResponsable(), r));
    }
  }
  // A login named ANom with the password "pw-<name>".
  uint32_t Login(const char16_t* ANom, TypeGenreConnexion AConnexion = GConnex_Eleves,
                 TypeGenreAuthentifiant AGenre = GAut_Nebrix) {
    TypeAuthentifiant a;
    B()->XiAuthentifiant()->InitialiserArticle(&a);
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = AConnexion;
    a.Login.SetEnClair(ANom);
    a.MotDePasse.SetEnClair(u"pw-" + UString(ANom));
    return B()->XiAuthentifiant()->CreerArticle(a);
  }
  template <class TTable, class T>
  void Tenir(TTable* t, uint32_t n, TypeGenreAuthentifiant g, uint32_t ALogin) {
    T r;
    t->LireExistant(n, r);
    ChampLogin(r, g) = ALogin;
    t->Modifier(n, r);
  }
  void EleveTient(uint32_t n, uint32_t a, TypeGenreAuthentifiant g = GAut_Nebrix) {
    Tenir<TXiEleve, TypeEleve>(B()->XiEleve(), n, g, a);
  }
  void ProfesseurTient(uint32_t n, uint32_t a) {
    Tenir<TXiProfesseur, TypeProfesseur>(B()->XiProfesseur(), n, GAut_Nebrix, a);
  }
  void ResponsableTient(uint32_t n, uint32_t a) {
    Tenir<TXiResponsable, TypeResponsable>(B()->XiResponsable(), n, GAut_Nebrix, a);
  }
  TypeAuthentifiant LoginDe(uint32_t n) { return B()->XiAuthentifiant()->Article(n); }

  std::vector<uint32_t> Professeurs, Responsables;
};

}  // namespace tessaron::essai_personnes
