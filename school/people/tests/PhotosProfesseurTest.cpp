// The teacher's photo over a recording external-files service: a replaced
// file, none without the service, a failing service that leaves the former
// photo, the array's result, the reads and who may call what remotely.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/people/PhotosProfesseur.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace test_photos_professeur {

using essai_professeur::Refus;
using essai_professeur::TProfesseursEssai;

// The external files in memory, a file per number; Echouer makes the next
// creation or deletion raise.
class TFichiersEssai : public TObjetInterfacable, public TNonApplicable_IServiceFichierExterne {
 public:
  TS_CLASSE(TFichiersEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceFichierExterne)
  explicit TFichiersEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void CreerFichier(const UString& ANom, uint32_t AGenre, const TFluxSerialisable*& AStream,
                    uint32_t& ANumeroCree) override {
    if (Echouer) throw Exception(u"disque plein");
    TypeFichierExterne r;
    B->XiFichierExterne()->ValeursParDefaut(r);
    r.Genre = AGenre;
    r.CheminRelatif = ANom;
    ANumeroCree = B->XiFichierExterne()->CreerArticle(r);
    Fichiers[ANumeroCree] = {ANom, AGenre, AStream->Octets()};
  }
  void SupprimerFichier(uint32_t ANumero, bool AAccepteAbsent) override {
    EXPECT_TRUE(AAccepteAbsent);
    if (Echouer) throw Exception(u"disque absent");
    B->XiFichierExterne()->Supprimer(ANumero);
    Fichiers.erase(ANumero);
  }
  void GetStreamFichier(uint32_t ANumero, TFluxSerialisable*& AStream) override {
    auto it = Fichiers.find(ANumero);
    if (it == Fichiers.end()) throw Exception(u"fichier absent");
    AStream = new TFluxSerialisable();
    AStream->Write(it->second.Octets.data(), int64_t(it->second.Octets.size()));
  }
  struct TFichier {
    UString Nom;
    uint32_t Genre;
    std::vector<uint8_t> Octets;
  };
  TBaseXiSco* B;
  std::map<uint32_t, TFichier> Fichiers;
  bool Echouer = false;
};

class PhotosProfesseur : public ::testing::Test {
 protected:
  PhotosProfesseur() {
    IPtr<IProxyServiceInvocable> p =
        Nouveau<essai_structure::TProxyDouble>(IServiceFichierExterne::IID);
    p->SetService(IPtr<IInterface>(F));
    E.Proxies.SetProxy(IServiceFichierExterne::IID, p);
  }
  void Affecter(uint32_t n, const std::vector<uint8_t>& AOctets) {
    TFluxSerialisable s;
    if (!AOctets.empty()) s.Write(AOctets.data(), int64_t(AOctets.size()));
    const TFluxSerialisable* p = &s;
    E.Profs()->AffecterPhoto(n, p);
  }
  uint32_t Photo(uint32_t n) { return E.Prof(n).NumeroFichierExternePhoto; }
  TProfesseursEssai E;
  IPtr<TFichiersEssai> F = Nouveau<TFichiersEssai>(&*E.Base);
};

// Replaced: the old file goes, a new one of the same name comes with a new
// number; the bytes as sent.
TEST_F(PhotosProfesseur, UnePhotoRemplaceeEtSupprimee) {
  const uint32_t n = E.Creer(u"Photo");
  Affecter(n, {1, 2, 3});
  ASSERT_NE(Photo(n), 0u);
  const uint32_t LPremier = E.Base->XiFichierExterne()->GetIdent(Photo(n));
  Affecter(n, {9, 8});
  ASSERT_EQ(F->Fichiers.size(), 1u);
  const auto& [LNumero, LFichier] = *F->Fichiers.begin();
  EXPECT_NE(E.Base->XiFichierExterne()->GetIdent(LNumero), LPremier);
  EXPECT_EQ(Photo(n), LNumero);
  EXPECT_EQ(LFichier.Nom,
            u"ENSEIGNANTS\\" + U(std::to_string(E.Base->XiProfesseur()->GetIdent(n))) + u".jpg");
  EXPECT_EQ(LFichier.Genre, 10u);
  EXPECT_EQ(LFichier.Octets, (std::vector<uint8_t>{9, 8}));

  E.Profs()->SupprimerPhoto(n);
  EXPECT_TRUE(F->Fichiers.empty());
  EXPECT_EQ(Photo(n), 0u);
  // Without a photo, or no teacher: nothing, no error.
  EXPECT_EQ(Refus([&] { E.Profs()->SupprimerPhoto(n); }), "(rien)");
  const uint32_t LAucun = E.Base->XiProfesseur()->DernierIdent() + 20;
  EXPECT_EQ(Refus([&] { Affecter(LAucun, {1}); }), "(rien)");
  EXPECT_TRUE(F->Fichiers.empty());
  // The reserved teachers may hold one.
  Affecter(E.NonDesigne(), {4});
  EXPECT_NE(Photo(E.NonDesigne()), 0u);
}

// A failing store or deletion undoes the whole call: the record keeps its
// former photo number.
TEST_F(PhotosProfesseur, UnEchecDesFichiersGardeLAnciennePhoto) {
  const uint32_t n = E.Creer(u"Echec");
  Affecter(n, {1});
  const uint32_t LAvant = Photo(n);
  F->Echouer = true;
  EXPECT_NE(Refus([&] { Affecter(n, {2}); }), "(rien)");
  EXPECT_EQ(Photo(n), LAvant);
  EXPECT_NE(Refus([&] { E.Profs()->SupprimerPhoto(n); }), "(rien)");
  EXPECT_EQ(Photo(n), LAvant);
  EXPECT_TRUE(E.Base->XiFichierExterne()->ArticleExiste(LAvant));
  // Oversize: refused before anything changes.
  F->Echouer = false;
  EXPECT_THROW(Affecter(n, std::vector<uint8_t>(KTailleMaxPhotoProfesseur + 1, 7)),
               EArgumentInvalide);
  EXPECT_EQ(Photo(n), LAvant);
  EXPECT_EQ(F->Fichiers.size(), 1u);
}

// Without the external-files service no photo is stored, and the one the
// teacher had is dropped from his record.
TEST(PhotosProfesseurSansFichiers, AffecterLaisseSansPhoto) {
  TProfesseursEssai E;
  E.Proxies.SetProxy(IServiceFichierExterne::IID, nullptr);
  const uint32_t n = E.Creer(u"Sans");
  TypeFichierExterne x;
  E.Base->XiFichierExterne()->ValeursParDefaut(x);
  TypeProfesseur p = E.Prof(n);
  p.NumeroFichierExternePhoto = E.Base->XiFichierExterne()->CreerArticle(x);
  E.Base->XiProfesseur()->Modifier(n, p);
  TFluxSerialisable s;
  s.Write("ab", 2);
  const TFluxSerialisable* f = &s;
  E.Profs()->AffecterPhoto(n, f);
  EXPECT_EQ(E.Prof(n).NumeroFichierExternePhoto, 0u);
}

TEST_F(PhotosProfesseur, SupprimerPhotoPourTableauSelonLOption) {
  const uint32_t a = E.Creer(u"A"), b = E.Creer(u"B");
  Affecter(a, {1});
  const std::vector<uint32_t> LDeux = {a, b};
  // Every teacher passed: a result all the same under RetourSucces.
  IPtr<IResultat> r =
      E.Profs()->SupprimerPhotoPourTableau(LDeux, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_EQ(Photo(a), 0u);
  EXPECT_EQ(E.Profs()->SupprimerPhotoPourTableau(LDeux, OOT_ContinuerSiErreur), nullptr);

  // A failing element: the others go on, it is reported and keeps its photo.
  Affecter(a, {1});
  Affecter(b, {2});
  F->Echouer = true;
  r = E.Profs()->SupprimerPhotoPourTableau(LDeux, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  std::vector<uint32_t> LEnErreur;
  NumerosEnErreurDeResultat(r, LEnErreur);
  EXPECT_EQ(LEnErreur, LDeux);
  EXPECT_NE(Photo(a), 0u);
  EXPECT_NE(Photo(b), 0u);
}

// A consulting client reads the photos by Ident and may set none; a
// modifying one sets and removes.
TEST_F(PhotosProfesseur, AppelantsDistants) {
  using essai_structure::TAppelantDistant;
  using essai_structure::TConnexion;
  const uint32_t n = E.Creer(u"Distant"), m = E.Creer(u"SansPhoto");
  Affecter(n, {5, 6, 7});
  const uint32_t LIdent = E.Base->XiProfesseur()->GetIdent(n);
  auto Declaration = [](UStringView ANom) -> const TDeclarationService& {
    for (const TDeclarationService* d : ServicesDeclares())
      if (d->Nom == ANom) return *d;
    throw Exception(u"service non déclaré");
  };
  {
    TAppelantDistant<IServicePhotoProfesseur> c(E, Declaration(u"TServicePhotoProfesseur"),
                                                TConnexion::Consultation);
    TFluxSerialisable* LFlux = nullptr;
    c->LirePhotos(std::vector<uint32_t>{LIdent, E.Base->XiProfesseur()->GetIdent(m)}, LFlux);
    std::unique_ptr<TFluxSerialisable> LGarde(LFlux);
    ASSERT_TRUE(LFlux);
    auto Le32 = [](uint32_t v) {
      return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    };
    // The count, then the one teacher with a photo: Ident, size, bytes.
    std::vector<uint8_t> LAttendu = Le32(1);
    for (uint32_t v : {LIdent, 3u})
      for (uint8_t o : Le32(v)) LAttendu.push_back(o);
    LAttendu.insert(LAttendu.end(), {5, 6, 7});
    EXPECT_EQ(LFlux->Octets(), LAttendu);
    TFluxSerialisable* LUne = nullptr;
    c->LirePhoto(LIdent, LUne);
    std::unique_ptr<TFluxSerialisable> LGardeUne(LUne);
    ASSERT_TRUE(LUne);
    EXPECT_EQ(LUne->Octets(), (std::vector<uint8_t>{5, 6, 7}));
  }
  {
    TAppelantDistant<IServiceProfesseur> c(E, Declaration(u"TServiceProfesseur"),
                                           TConnexion::Consultation);
    EXPECT_ANY_THROW(c->SupprimerPhoto(LIdent));
    EXPECT_NE(Photo(n), 0u);
  }
  TAppelantDistant<IServiceProfesseur> c(E, Declaration(u"TServiceProfesseur"),
                                         TConnexion::Modification);
  c->SupprimerPhoto(LIdent);
  EXPECT_EQ(Photo(n), 0u);
}

}  // namespace test_photos_professeur
}  // namespace tessaron
